#pragma once

// Finding where a line ends, and in the same pass whether it is ASCII: a line of ASCII is valid
// UTF-8 without another look at its bytes.
#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {

// The first '\n' from `from` to `end`, or null when there is none. `ascii` is then true only when
// every byte before it (or, without one, every byte) is ASCII; it may be false though they are, as
// the bytes after the newline in the same block are looked at too.
inline const char* FindLineEnd(const char* from, const char* end, bool& ascii) {
    const char* at = from;
    bool beyondAscii = false;
#if defined(__SSE2__)
    const auto load = [](const char* bytes) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    };
    const __m128i newline = _mm_set1_epi8('\n');
    __m128i tops = _mm_setzero_si128();
    // Sixty-four bytes at a time while they hold no newline, then sixteen to find it.
    for (; end - at >= 64; at += 64) {
        const __m128i a = load(at), b = load(at + 16), c = load(at + 32), d = load(at + 48);
        tops = _mm_or_si128(tops, _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)));
        const __m128i newlines =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, newline), _mm_cmpeq_epi8(b, newline)),
                         _mm_or_si128(_mm_cmpeq_epi8(c, newline), _mm_cmpeq_epi8(d, newline)));
        if (_mm_movemask_epi8(newlines) != 0) break;
    }
    for (; end - at >= 16; at += 16) {
        const __m128i bytes = load(at);
        tops = _mm_or_si128(tops, bytes);
        if (const auto newlines = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)))) {
            ascii = _mm_movemask_epi8(tops) == 0;
            return at + std::countr_zero(newlines);
        }
    }
    beyondAscii = _mm_movemask_epi8(tops) != 0;
#endif
    for (; at < end; ++at) {
        if (*at == '\n') break;
        beyondAscii |= static_cast<unsigned char>(*at) >= 0x80;
    }
    ascii = !beyondAscii;
    return at < end ? at : nullptr;
}

}  // namespace hue

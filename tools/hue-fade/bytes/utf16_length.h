#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {

// How many UTF-16 units the valid UTF-8 `text` takes, as JavaScript and the games count a line:
// one per code point, two for one beyond U+FFFF (whose UTF-8 starts with 0xF0 or more). Sixteen
// bytes at a time: a line written under a length limit is measured each time.
inline std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0, at = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero;
    for (; text.size() - at >= 16; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        // All ones in a byte that starts a code point (a continuation byte, 0x80 to 0xBF, is -128 to
        // -65 signed), and in one that starts four bytes; their negated sum is the byte's units.
        const __m128i starts = _mm_cmpgt_epi8(bytes, _mm_set1_epi8(-65));
        const __m128i fours =
            _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(static_cast<char>(0xF0))), bytes);
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_sub_epi8(zero, _mm_add_epi8(starts, fours)), zero));
    }
    alignas(16) std::uint64_t halves[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(halves), sums);
    units = static_cast<std::size_t>(halves[0] + halves[1]);
#endif
    for (; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
    }
    return units;
}

}  // namespace hue

#pragma once

// Finding where a line ends, and in the same pass whether it is ASCII: a line of ASCII is valid
// UTF-8 without another look at its bytes.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/hue-fade/bytes/vector_width.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {

#if defined(__SSE2__)
// Of the bytes from `at`, a bit for each newline and a bit for each byte beyond ASCII: sixteen, then
// thirty-two or sixty-four at once.
struct LineEndBits {
    std::uint64_t newlines = 0, beyondAscii = 0;
};
template <std::size_t kBytes>
inline LineEndBits LineEndBitsAt(const char* at) {
    LineEndBits bits;
    for (std::size_t k = 0; k < kBytes; k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + k));
        const auto newlines =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
        bits.newlines |= std::uint64_t{newlines} << k;
        bits.beyondAscii |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(bytes))} << k;
    }
    return bits;
}
#endif

#if defined(HUE_WIDE_VECTORS)
[[gnu::target("avx2")]] inline const char* FindLineEndWide(const char* from, const char* end, bool& ascii);
#endif

// A line without the carriage return of a "\r\n" that ended it.
inline std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The first '\n' from `from` to `end`, or null when there is none; `ascii` says whether every byte
// before it (or, without one, every byte) is ASCII.
inline const char* FindLineEnd(const char* from, const char* end, bool& ascii,
                               [[maybe_unused]] VectorWidth width = WidestVectors()) {
#if defined(HUE_WIDE_VECTORS)
    if (width == VectorWidth::ThirtyTwo) return FindLineEndWide(from, end, ascii);
#endif
    const char* at = from;
    bool beyondAscii = false;
#if defined(__SSE2__)
    // A newline at `place` of the bits from `at`: whether the bytes before it are ASCII.
    const auto found = [&](const LineEndBits& bits) {
        const auto place = static_cast<unsigned>(std::countr_zero(bits.newlines));
        ascii = !beyondAscii && (bits.beyondAscii & ((std::uint64_t{1} << place) - 1)) == 0;
        return at + place;
    };
    // The first thirty-two bytes, where most lines end, then sixty-four at a time.
    if (end - at >= 32) {
        const LineEndBits first = LineEndBitsAt<32>(at);
        if (first.newlines != 0) return found(first);
        beyondAscii = first.beyondAscii != 0;
        // Each block is first looked at whole, and only the one with the newline byte by byte.
        const auto load = [](const char* bytes) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        };
        const __m128i newline = _mm_set1_epi8('\n');
        __m128i allOred = _mm_setzero_si128();  // its top bits: bytes beyond ASCII
        for (at += 32; end - at >= 64; at += 64) {
            const __m128i a = load(at), b = load(at + 16), c = load(at + 32), d = load(at + 48);
            const __m128i newlines =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, newline), _mm_cmpeq_epi8(b, newline)),
                             _mm_or_si128(_mm_cmpeq_epi8(c, newline), _mm_cmpeq_epi8(d, newline)));
            if (_mm_movemask_epi8(newlines) != 0) {
                beyondAscii = beyondAscii || _mm_movemask_epi8(allOred) != 0;
                return found(LineEndBitsAt<64>(at));
            }
            allOred = _mm_or_si128(allOred, _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)));
        }
        beyondAscii = beyondAscii || _mm_movemask_epi8(allOred) != 0;
    }
#endif
    for (; at < end; ++at) {
        if (*at == '\n') break;
        beyondAscii = beyondAscii || static_cast<unsigned char>(*at) >= 0x80;
    }
    ascii = !beyondAscii;
    return at < end ? at : nullptr;
}

#if defined(HUE_WIDE_VECTORS)
// Of the thirty-two `bytes`, a bit for each newline and a bit for each byte beyond ASCII.
[[gnu::target("avx2"), gnu::always_inline]] inline LineEndBits LineEndBitsOfThirtyTwo(__m256i bytes) {
    const auto newlines =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n'))));
    return {newlines, static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes))};
}

// FindLineEnd thirty-two bytes at a time, for a processor with AVX2: the first thirty-two, where
// most lines end, then sixty-four at a time, and the last few bytes as FindLineEnd takes them.
[[gnu::target("avx2")]] inline const char* FindLineEndWide(const char* from, const char* end, bool& ascii) {
    bool beyondAscii = false;
    const char* at = from;
    // The newline among the thirty-two bytes from `at` that `bits` tell of, if any.
    const auto found = [&](const LineEndBits& bits) -> const char* {
        if (bits.newlines == 0) {
            beyondAscii = beyondAscii || bits.beyondAscii != 0;
            return nullptr;
        }
        const auto place = static_cast<unsigned>(std::countr_zero(bits.newlines));
        ascii = !beyondAscii && (bits.beyondAscii & ((std::uint64_t{1} << place) - 1)) == 0;
        return at + place;
    };
    if (end - at >= 32) {
        if (const char* newline = found(LineEndBitsOfThirtyTwo(LoadThirtyTwo(at)))) return newline;
        at += 32;
        const __m256i newline = _mm256_set1_epi8('\n');
        __m256i allOred = _mm256_setzero_si256();  // its top bits: bytes beyond ASCII
        for (; end - at >= 64; at += 64) {
            const __m256i first = LoadThirtyTwo(at), second = LoadThirtyTwo(at + 32);
            const __m256i newlines =
                _mm256_or_si256(_mm256_cmpeq_epi8(first, newline), _mm256_cmpeq_epi8(second, newline));
            if (_mm256_movemask_epi8(newlines) != 0) {
                beyondAscii = beyondAscii || _mm256_movemask_epi8(allOred) != 0;
                if (const char* inFirst = found(LineEndBitsOfThirtyTwo(first))) return inFirst;
                at += 32;
                return found(LineEndBitsOfThirtyTwo(second));
            }
            allOred = _mm256_or_si256(allOred, _mm256_or_si256(first, second));
        }
        beyondAscii = beyondAscii || _mm256_movemask_epi8(allOred) != 0;
    }
    bool restAscii = false;
    const char* const newline = FindLineEnd(at, end, restAscii, VectorWidth::Sixteen);
    ascii = !beyondAscii && restAscii;
    return newline;
}
#endif

}  // namespace hue

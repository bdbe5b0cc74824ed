#pragma once

// Sixteen code points at a time, for the writers' plain stretches: in a long line a colour lasts for
// dozens of characters, and most of them are printable ASCII that is copied as it is.
#if defined(__SSE2__)
#include <emmintrin.h>

namespace hue {

// Sixteen code points as sixteen bytes; every code point above U+007F becomes a byte of 0x80 or more.
inline __m128i SixteenAsBytes(const char32_t* text) {
    const auto* at = reinterpret_cast<const __m128i*>(text);
    // Code points stay below 2^31: the signed packing saturates them at 0x7FFF, the unsigned at 0xFF.
    const __m128i first = _mm_packs_epi32(_mm_loadu_si128(at), _mm_loadu_si128(at + 1));
    const __m128i second = _mm_packs_epi32(_mm_loadu_si128(at + 2), _mm_loadu_si128(at + 3));
    return _mm_packus_epi16(first, second);
}

// All ones in the bytes that are printable ASCII, 0x20 to 0x7E.
inline __m128i PrintableAscii(__m128i bytes) {
    // Bytes of 0x80 and more are negative as signed bytes, so the first comparison rules them out.
    return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(0x1F)),
                         _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x7F)));
}

}  // namespace hue
#endif

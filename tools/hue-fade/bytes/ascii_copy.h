#pragma once

// Sixteen code points at a time, for the writers' plain stretches: in a long line a colour lasts for
// dozens of characters, and most of them are printable ASCII that is copied as it is.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fade/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {

#if defined(__SSE2__)

// Sixteen code points as sixteen bytes; every code point above U+007F becomes a byte of 0x80 or more.
inline __m128i SixteenAsBytes(const char32_t* text) {
    const auto* at = reinterpret_cast<const __m128i*>(text);
    // Code points stay below 2^31: the signed packing saturates them at 0x7FFF, the unsigned at 0xFF.
    const __m128i first = _mm_packs_epi32(_mm_loadu_si128(at), _mm_loadu_si128(at + 1));
    const __m128i second = _mm_packs_epi32(_mm_loadu_si128(at + 2), _mm_loadu_si128(at + 3));
    return _mm_packus_epi16(first, second);
}

// All ones in the bytes that equal any of `chars` (three bytes; a byte may repeat).
inline __m128i EqualsAnyOf(__m128i bytes, const std::array<char, 3>& chars) {
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(chars[0])),
                                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8(chars[1]))),
                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8(chars[2])));
}

// All ones in the bytes that are printable ASCII, 0x20 to 0x7E.
inline __m128i PrintableAscii(__m128i bytes) {
    // Bytes of 0x80 and more are negative as signed bytes, so the first comparison rules them out.
    return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(0x1F)),
                         _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x7F)));
}

#endif

// What a format escapes of ASCII: up to three printable characters, and perhaps the controls below
// U+0020, which JSON escapes. Unused places of `chars` hold 0, which is not printable and so never
// taken for plain.
struct EscapedAscii {
    std::array<char, 3> chars;
    bool controls = false;
};
inline constexpr EscapedAscii kNoEscapes = {{0, 0, 0}};
// For asking only whether bytes are beyond ASCII: 0x80 is, so it adds nothing to that.
inline constexpr EscapedAscii kOnlyBeyondAscii = {{'\x80', '\x80', '\x80'}};

#if defined(__SSE2__)
// All ones in the bytes that are control characters, 0x00 to 0x1F.
inline __m128i ControlBytes(__m128i bytes) {
    // Unsigned: a byte is at most 0x1F when the larger of it and 0x1F is 0x1F.
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    return _mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl);
}

// The escapes of a format set out for sixteen bytes at once.
class SixteenEscapes {
  public:
    explicit SixteenEscapes(const EscapedAscii& escaped)
        : chars_{_mm_set1_epi8(escaped.chars[0]), _mm_set1_epi8(escaped.chars[1]),
                 _mm_set1_epi8(escaped.chars[2])},
          // As signed bytes, those beyond ASCII are negative: below 0 are those alone, below 0x20 the
          // controls too.
          lowestPlain_(_mm_set1_epi8(escaped.controls ? 0x20 : 0)) {}

    // All ones in the bytes that a line written as it is may not hold: beyond ASCII, or escaped.
    __m128i NotPlain(__m128i bytes) const {
        return _mm_or_si128(
            _mm_or_si128(_mm_cmplt_epi8(bytes, lowestPlain_), _mm_cmpeq_epi8(bytes, chars_[0])),
            _mm_or_si128(_mm_cmpeq_epi8(bytes, chars_[1]), _mm_cmpeq_epi8(bytes, chars_[2])));
    }

  private:
    __m128i chars_[3];
    __m128i lowestPlain_;
};
#endif

// Whether any of the bytes of the word at `bytes` (of 4 or 8 bytes) is beyond ASCII or escaped: a
// byte equal to an escaped one is zero after the two are xor-ed, and only a zero byte borrows into its
// top bit without having it set; as only a byte below 0x20 does when 0x20 is taken from every byte.
template <class Word>
bool WordHoldsBeyondAsciiOrAnyOf(const char* bytes, const EscapedAscii& escaped) {
    constexpr Word kOnes = static_cast<Word>(0x0101010101010101u),
                   kTops = static_cast<Word>(0x8080808080808080u);
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    Word found = word & kTops;
    for (const char c : escaped.chars) {
        const Word difference = word ^ (kOnes * static_cast<unsigned char>(c));
        found |= (difference - kOnes) & ~difference & kTops;
    }
    if (escaped.controls) found |= (word - kOnes * 0x20) & ~word & kTops;
    return found != 0;
}

// Whether any of `bytes` is beyond ASCII or escaped: whether a line of them can be written as it is,
// byte for byte. A short line's bytes are looked at in two words that overlap, not one by one.
inline bool HoldsBeyondAsciiOrAnyOf(std::string_view bytes, const EscapedAscii& escaped) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const SixteenEscapes escapes(escaped);
    const auto sixteenHold = [&](std::size_t at) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
        return _mm_movemask_epi8(escapes.NotPlain(sixteen)) != 0;
    };
    for (; bytes.size() - i >= 16; i += 16) {
        if (sixteenHold(i)) return true;
    }
    if (i < bytes.size() && bytes.size() >= 16) return sixteenHold(bytes.size() - 16);
#endif
    for (; bytes.size() - i >= 8; i += 8) {
        if (WordHoldsBeyondAsciiOrAnyOf<std::uint64_t>(bytes.data() + i, escaped)) return true;
    }
    if (i == bytes.size()) return false;
    if (bytes.size() >= 8)
        return WordHoldsBeyondAsciiOrAnyOf<std::uint64_t>(bytes.data() + bytes.size() - 8, escaped);
    if (bytes.size() >= 4) {
        return WordHoldsBeyondAsciiOrAnyOf<std::uint32_t>(bytes.data(), escaped) ||
               WordHoldsBeyondAsciiOrAnyOf<std::uint32_t>(bytes.data() + bytes.size() - 4, escaped);
    }
    for (; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const auto& chars = escaped.chars;
        if ((c & 0x80) != 0 || c == chars[0] || c == chars[1] || c == chars[2] ||
            (escaped.controls && c < 0x20))
            return true;
    }
    return false;
}

// Copies code points sixteen or four at a time while they are printable ASCII that the format does
// not escape; returns how many it copied. In a long line a colour lasts for dozens of characters, and
// copying many at once keeps the run's text within reach of a plain copy.
inline std::size_t CopyPlainAscii(const char32_t* text, std::size_t count, char* out,
                                  const EscapedAscii& escaped) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; count - i >= 16; i += 16) {
        const __m128i bytes = SixteenAsBytes(text + i);
        // The escaped characters are ASCII, so a wider code point whose byte is saturated never
        // matches them.
        const __m128i plain = _mm_andnot_si128(EqualsAnyOf(bytes, escaped.chars), PrintableAscii(bytes));
        // All sixteen are stored, as there is room for four bytes a code point; what follows the
        // plain ones is written over.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bytes);
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(plain));
        if (mask != 0xFFFF) return i + static_cast<std::size_t>(std::countr_one(mask));
    }
    const __m128i belowPrintable = _mm_set1_epi32(0x1F);
    const __m128i delete_ = _mm_set1_epi32(0x7F);
    __m128i escapedWords[3];
    for (int k = 0; k < 3; ++k) escapedWords[k] = _mm_set1_epi32(escaped.chars[k]);
    for (; count - i >= 4; i += 4) {
        const __m128i characters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        // Code points stay below 2^31, so the signed comparisons hold.
        __m128i plain =
            _mm_and_si128(_mm_cmpgt_epi32(characters, belowPrintable), _mm_cmplt_epi32(characters, delete_));
        const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(characters, escapedWords[0]),
                                                          _mm_cmpeq_epi32(characters, escapedWords[1])),
                                             _mm_cmpeq_epi32(characters, escapedWords[2]));
        plain = _mm_andnot_si128(special, plain);
        if (_mm_movemask_epi8(plain) != 0xFFFF) break;
        const __m128i words = _mm_packs_epi32(characters, characters);
        const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
        std::memcpy(out + i, &bytes, 4);
    }
#else
    (void)text, (void)count, (void)out, (void)escaped;
#endif
    return i;
}

// Whether the first `count` (at most sixteen) of the sixteen code points from `text` are printable
// ASCII that the format does not escape; if so, they are written at `out` as sixteen bytes.
[[gnu::always_inline]] inline bool PutShortPlainAscii(const char32_t* text, std::size_t count, char* out,
                                                      const EscapedAscii& escaped) {
#if defined(__SSE2__)
    const __m128i bytes = SixteenAsBytes(text);
    const auto plain = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_andnot_si128(EqualsAnyOf(bytes, escaped.chars), PrintableAscii(bytes))));
    const unsigned wanted = (1u << count) - 1;
    if ((plain & wanted) != wanted) return false;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    return true;
#else
    (void)text, (void)count, (void)out, (void)escaped;
    return false;
#endif
}

// The text of a long run: see PutRunText.
template <class PutCharacterFn>
char* PutLongRunText(char* out, TextView text, const EscapedAscii& escaped, PutCharacterFn putCharacter) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t copied = CopyPlainAscii(text.data() + i, text.size() - i, out, escaped);
        out += copied;
        i += copied;
        if (i < text.size()) out = putCharacter(out, text[i++]);
    }
    return out;
}

// Writes the text of a run: printable ASCII that the format does not escape many at a time where it
// can, every other character through `putCharacter`. The line's code points can be read up to
// `lineEnd`, and the room at `out` is at least four bytes for each of them from the run's start.
// Written where it is called: a fast gradient gives every character or every few a run of their own,
// which then cost a few instructions each.
template <class PutCharacterFn>
inline char* PutRunText(char* out, TextView text, const char32_t* lineEnd, const EscapedAscii& escaped,
                        PutCharacterFn putCharacter) {
    // One plain character, the commonest run of a fast gradient, as it is.
    if (text.size() == 1) {
        const char32_t c = text[0];
        const auto& chars = escaped.chars;
        if (c >= 0x20 && c < 0x7F && c != static_cast<unsigned char>(chars[0]) &&
            c != static_cast<unsigned char>(chars[1]) && c != static_cast<unsigned char>(chars[2])) {
            *out = static_cast<char>(c);
            return out + 1;
        }
        return putCharacter(out, c);
    }
    if (text.size() >= 16) return PutLongRunText(out, text, escaped, putCharacter);
    // Sixteen at once when there are more than a few and that many can be read and written, else one
    // at a time.
    if (text.size() >= 4 && lineEnd - text.data() >= 16 &&
        PutShortPlainAscii(text.data(), text.size(), out, escaped))
        return out + text.size();
    for (const char32_t c : text) out = putCharacter(out, c);
    return out;
}

}  // namespace hue

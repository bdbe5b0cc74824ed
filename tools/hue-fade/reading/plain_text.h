#pragma once

// The readers' way through a written line: the text between markup copied many bytes at a time,
// and the markup a writer puts before every run matched whole. A faded line holds a tag for every
// character or two, so both have to be cheap.
//
// Every reader writes a line's text at a pointer with room for the whole line: markup and escapes
// are never shorter than what they stand for, so the text written never runs ahead of the line read.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "tools/hue-fade/bytes/ascii_copy.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {

// The bytes that may start markup or an escape in a format; unused places repeat one of them.
using StopBytes = std::array<char, 3>;

// Whether a format's text may hold control characters (U+0000 to U+001F) as they are; JSON's may not.
enum class Controls { AreText, Stop };

// Copies the bytes of `line` from `at` to `out`, up to the first stop byte (or control character,
// with Controls::Stop) or the line's end, and returns how many it copied. `out` has room for the
// rest of the line from `at` (the text never runs ahead of the line), which is what lets sixteen
// bytes be stored at once.
template <Controls controls = Controls::AreText>
inline std::size_t CopyUntilStop(std::string_view line, std::size_t at, char* out, const StopBytes& stops) {
    std::size_t i = at;
#if defined(__SSE2__)
    for (; line.size() - i >= 16; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (i - at)), bytes);
        __m128i stop = EqualsAnyOf(bytes, stops);
        if constexpr (controls == Controls::Stop) stop = _mm_or_si128(stop, ControlBytes(bytes));
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(stop)))
            return i - at + static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == stops[0] || c == stops[1] || c == stops[2]) break;
        if (controls == Controls::Stop && static_cast<unsigned char>(c) < 0x20) break;
        out[i - at] = c;
    }
    return i - at;
}

// Whether `line` holds `literal` at `at`, in exactly those bytes.
inline bool HoldsAt(std::string_view line, std::size_t at, std::string_view literal) {
    return line.size() - at >= literal.size() &&
           std::memcmp(line.data() + at, literal.data(), literal.size()) == 0;
}

// Which bytes are hex digits of either case.
struct HexDigitBytes {
    bool isDigit[256];
    constexpr HexDigitBytes() : isDigit() {
        for (int c = 0; c < 256; ++c)
            isDigit[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    }
};
inline constexpr HexDigitBytes kHexDigitBytes;

// Whether the six bytes from `at` are hex digits of either case; the caller knows they are there.
inline bool SixHexDigitsAt(std::string_view line, std::size_t at) {
    const auto* digits = reinterpret_cast<const unsigned char*>(line.data() + at);
    bool all = true;
    for (int k = 0; k < 6; ++k) all &= kHexDigitBytes.isDigit[digits[k]];
    return all;
}

// How a format writes one run of one colour, for reading the runs of a faded line without the
// general reading: `lead`, then the colour's six hex digits, `middle` and the run's text (or the text
// first and then the colour), then `tail`. The text is at least one byte and holds none of
// `textStops`, which hold the first byte of whatever markup or escape may follow it.
struct RunLayout {
    enum class Order { ColourFirst, TextFirst };
    Order order;
    std::string_view lead, middle, tail;
    StopBytes textStops;
    Controls controls = Controls::AreText;
};

// Whether `c` is ASCII that a run of `layout` may hold as it is.
template <const RunLayout& layout>
bool IsPlainAscii(char c) {
    const bool stop = c == layout.textStops[0] || c == layout.textStops[1] || c == layout.textStops[2];
    const bool control = layout.controls == Controls::Stop && static_cast<unsigned char>(c) < 0x20;
    return static_cast<unsigned char>(c) < 0x80 && !stop && !control;
}

// A run's colour as `layout` writes it, lead, six digits and middle, when it fits in sixteen bytes:
// those bytes as data, to be matched all at once.
template <const RunLayout& layout>
struct ColourPattern {
    static constexpr std::size_t kLength = layout.lead.size() + 6 + layout.middle.size();
    static constexpr bool kFits = layout.order == RunLayout::Order::ColourFirst && kLength <= 16;
    struct Bytes {
        std::array<char, 16> literal{};  // the lead's and the middle's bytes where they stand
        std::uint32_t literalPlaces = 0, digitPlaces = 0;
    };
    static constexpr Bytes kBytes = [] {
        Bytes bytes;
        if constexpr (kFits) {
            std::size_t at = 0;
            for (const char c : layout.lead) bytes.literalPlaces |= 1u << at, bytes.literal[at++] = c;
            for (int k = 0; k < 6; ++k) bytes.digitPlaces |= 1u << at++;
            for (const char c : layout.middle) bytes.literalPlaces |= 1u << at, bytes.literal[at++] = c;
        }
        return bytes;
    }();
};

#if defined(__SSE2__)
// All ones in the bytes from `low` to `high` (unsigned): moved so that the range starts at -128,
// one signed comparison tells them.
inline __m128i BytesWithin(__m128i bytes, unsigned char low, unsigned char high) {
    const __m128i moved = _mm_sub_epi8(bytes, _mm_set1_epi8(static_cast<char>(low + 128)));
    return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(high - low + 1 - 128)));
}

// All ones in the bytes that are hex digits of either case.
inline __m128i HexDigitsOf(__m128i bytes) {
    // A letter's bit 0x20 makes it lower case; a digit has it already.
    return _mm_or_si128(BytesWithin(bytes, '0', '9'),
                        BytesWithin(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 'f'));
}

// The places in sixteen bytes that are hex digits of either case.
inline unsigned HexDigitsOfSixteen(__m128i bytes) {
    return static_cast<unsigned>(_mm_movemask_epi8(HexDigitsOf(bytes)));
}
#endif

// Whether `line` holds the colour of `layout` at `at`: the lead, six hex digits, the middle.
template <const RunLayout& layout>
[[gnu::always_inline]] inline bool HoldsRunColourAt(std::string_view line, std::size_t at) {
#if defined(__SSE2__)
    using Pattern = ColourPattern<layout>;
    if constexpr (Pattern::kFits) {
        if (line.size() - at >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
            const __m128i literal =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(Pattern::kBytes.literal.data()));
            const auto same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, literal)));
            const unsigned digits = HexDigitsOfSixteen(bytes);
            return (same & Pattern::kBytes.literalPlaces) == Pattern::kBytes.literalPlaces &&
                   (digits & Pattern::kBytes.digitPlaces) == Pattern::kBytes.digitPlaces;
        }
    }
#endif
    const std::size_t digits = at + layout.lead.size();
    return HoldsAt(line, at, layout.lead) && line.size() - digits >= 6 && SixHexDigitsAt(line, digits) &&
           HoldsAt(line, digits + 6, layout.middle);
}

// Reads one run of `layout` at `at`, writing its text at `out` and moving both on; false, with
// neither moved, where there is none, or a run with an escape in its text.
template <const RunLayout& layout>
[[gnu::always_inline]] inline bool ReadRun(std::string_view line, std::size_t& at, char*& out) {
    constexpr bool kColourFirst = layout.order == RunLayout::Order::ColourFirst;
    // The first byte after a run's text.
    constexpr std::string_view kAfterText =
        kColourFirst ? (layout.tail.empty() ? layout.lead : layout.tail) : layout.middle;
    constexpr char kFollowing = kAfterText[0];
    std::size_t i = at;
    if constexpr (kColourFirst) {
        if (!HoldsRunColourAt<layout>(line, i)) return false;
        i += ColourPattern<layout>::kLength;
    } else {
        if (!HoldsAt(line, i, layout.lead)) return false;
        i += layout.lead.size();
    }
    // Copied before it is known to be a run's: what follows `out` is free.
    std::size_t text = 1;
    if (i + 1 < line.size() && IsPlainAscii<layout>(line[i]) && line[i + 1] == kFollowing) {
        // A run of one ASCII character, the commonest, is told by comparisons alone: the next
        // run's place is then known ahead, not only once the bytes have been searched.
        *out = line[i];
    } else {
        text = CopyUntilStop<layout.controls>(line, i, out, layout.textStops);
        if (text == 0) return false;
    }
    i += text;
    if constexpr (!kColourFirst) {
        if (!HoldsAt(line, i, layout.middle)) return false;
        i += layout.middle.size();
        if (line.size() - i < 6 || !SixHexDigitsAt(line, i)) return false;
        i += 6;
    }
    if (!HoldsAt(line, i, layout.tail)) return false;
    out += text;
    at = i + layout.tail.size();
    return true;
}

}  // namespace hue

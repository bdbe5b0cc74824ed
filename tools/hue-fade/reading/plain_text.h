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
#include <utility>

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
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    for (; line.size() - i >= 16; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (i - at)), bytes);
        __m128i stop = EqualsAnyOf(bytes, stops);
        if constexpr (controls == Controls::Stop) {
            // Unsigned: a byte is at most 0x1F when the larger of it and 0x1F is 0x1F.
            stop = _mm_or_si128(stop, _mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl));
        }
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

// A run's colour as `layout` writes it, lead, six digits and middle, when it fits in thirty-two
// bytes: those bytes as data, to be matched all at once (a single run's colour when it fits in
// sixteen).
template <const RunLayout& layout>
struct ColourPattern {
    static constexpr std::size_t kLength = layout.lead.size() + 6 + layout.middle.size();
    static constexpr bool kFits = layout.order == RunLayout::Order::ColourFirst && kLength <= 16;
    static constexpr bool kFitsThirtyTwo = layout.order == RunLayout::Order::ColourFirst && kLength <= 32;
    struct Bytes {
        std::array<char, 32> literal{};  // the lead's and the middle's bytes where they stand
        std::uint32_t literalPlaces = 0, digitPlaces = 0;
    };
    static constexpr Bytes kBytes = [] {
        Bytes bytes;
        if constexpr (kFitsThirtyTwo) {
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

// Runs of one character each, as a fast gradient writes a line, matched in a block of thirty-two
// bytes at once, or of sixty-four where a run is longer: each run's markup and plain character. As
// many runs as the block holds at its start and the first byte of the next run after them; or, at the
// end of a line, the line's last few, with nothing after them.
//
// Each place of the block holds one of a few ranges of bytes: a literal is a range of one byte, a hex
// digit one of '0' to '9' and, its letters folded to lower case, 'a' to 'f', plain text one of the
// ASCII ranges between the layout's stop bytes, and a place the pattern leaves open any byte. So a
// block is matched with a few range tests, the same for every place. (The fold is left out of the
// first range: it would make the bytes 0x10 to 0x19 digits.)
template <const RunLayout& layout>
struct ShortRuns {
    static constexpr bool kColourFirst = layout.order == RunLayout::Order::ColourFirst;
    static constexpr std::size_t kPeriod =
        layout.lead.size() + 6 + layout.middle.size() + 1 + layout.tail.size();
    // Where a run's character stands among its bytes.
    static constexpr std::size_t kTextAt =
        kColourFirst ? kPeriod - 1 - layout.tail.size() : layout.lead.size();
    // The smaller block that holds two runs and the byte after them, and how many it holds.
    static constexpr std::size_t kBlock = 2 * kPeriod + 1 <= 32 ? 32 : 64;
    static constexpr std::size_t kRuns = (kBlock - 1) / kPeriod;
    static constexpr bool kFits = !layout.lead.empty() && kRuns >= 2;

    // The inclusive byte ranges of plain text: ASCII from the first byte the layout keeps as text, cut
    // at each stop byte.
    struct Range {
        unsigned char low = 0, high = 0xFF;
    };
    static constexpr std::size_t kMostTextRanges = 4;
    struct TextRanges {
        std::array<Range, kMostTextRanges> ranges{};
        std::size_t count = 0;
    };
    static constexpr TextRanges kText = [] {
        TextRanges text;
        unsigned from = layout.controls == Controls::Stop ? 0x20 : 0x00;
        for (unsigned c = from; c <= 0x80; ++c) {
            const bool stop = c == 0x80 || c == static_cast<unsigned char>(layout.textStops[0]) ||
                              c == static_cast<unsigned char>(layout.textStops[1]) ||
                              c == static_cast<unsigned char>(layout.textStops[2]);
            if (!stop) continue;
            if (c > from) {
                text.ranges[text.count++] = {static_cast<unsigned char>(from),
                                             static_cast<unsigned char>(c - 1)};
            }
            from = c + 1;
        }
        return text;
    }();
    static constexpr Range kDigits[] = {{'0', '9'}, {'a', 'f'}};
    // Every place has as many ranges as the place with the most, repeating its last where it has fewer
    // (a digit's last is folded, as are all ranges after the first).
    static constexpr std::size_t kRanges = kText.count > std::size(kDigits) ? kText.count
                                                                            : std::size(kDigits);

    // For each byte of the block: what is ORed into it for all ranges but the first (0x20 to fold a
    // hex digit's letter), and for each range its low byte and its width (high - low).
    struct Bytes {
        std::array<char, kBlock> fold{};
        std::array<std::array<char, kBlock>, kRanges> low{}, width{};
    };
    // `runs` runs from `start`, and the next run's lead after them when `followed`.
    static constexpr Bytes Make(std::size_t start, std::size_t runs, bool followed) {
        Bytes bytes;
        const auto place = [&bytes](std::size_t at, const Range* ranges, std::size_t count) {
            for (std::size_t r = 0; r < kRanges; ++r) {
                // An open place, with no ranges given, takes every byte.
                const Range range = count == 0 ? Range{} : ranges[r < count ? r : count - 1];
                bytes.low[r][at] = static_cast<char>(range.low);
                bytes.width[r][at] = static_cast<char>(range.high - range.low);
            }
        };
        const auto literals = [&place](std::size_t at, std::string_view text) {
            for (const char c : text) {
                const Range one[] = {{static_cast<unsigned char>(c), static_cast<unsigned char>(c)}};
                place(at++, one, 1);
            }
            return at;
        };
        const auto digits = [&place, &bytes](std::size_t at) {
            for (int k = 0; k < 6; ++k) {
                bytes.fold[at] = 0x20;
                place(at++, kDigits, std::size(kDigits));
            }
            return at;
        };
        const auto text = [&place](std::size_t at) {
            place(at, kText.ranges.data(), kText.count);
            return at + 1;
        };
        for (std::size_t at = 0; at < kBlock; ++at) place(at, nullptr, 0);
        if constexpr (kFits) {
            for (std::size_t run = 0; run < runs; ++run) {
                std::size_t at = literals(start + run * kPeriod, layout.lead);
                at = kColourFirst ? text(literals(digits(at), layout.middle))
                                  : digits(literals(text(at), layout.middle));
                literals(at, layout.tail);
            }
            if (followed) literals(start + runs * kPeriod, layout.lead.substr(0, 1));
        }
        return bytes;
    }
    static constexpr Bytes kFull = Make(0, kRuns, true);
    // The last `runs` of a line, ending with the block; kLast[0] is unused.
    static constexpr std::array<Bytes, kRuns + 1> kLast = [] {
        std::array<Bytes, kRuns + 1> last{};
        for (std::size_t runs = 1; runs <= kRuns; ++runs)
            last[runs] = Make(kBlock - runs * kPeriod, runs, false);
        return last;
    }();
};

#if defined(__SSE2__)
// The places of the sixteen bytes at `at` in the block from `from` that hold a byte of one of their
// ranges in `runs`, as bits.
template <const RunLayout& layout>
[[gnu::always_inline]] inline unsigned PassingOfSixteen(const char* from,
                                                        const typename ShortRuns<layout>::Bytes& runs,
                                                        std::size_t at) {
    const auto load = [](const char* bytes) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    };
    const __m128i raw = load(from + at);
    const __m128i folded = _mm_or_si128(raw, load(runs.fold.data() + at));
    __m128i passing = _mm_setzero_si128();
    for (std::size_t r = 0; r < ShortRuns<layout>::kRanges; ++r) {
        const __m128i bytes = r == 0 ? raw : folded;
        // Within the range when the distance above its low byte, unsigned, is at most its width.
        const __m128i above = _mm_sub_epi8(bytes, load(runs.low[r].data() + at));
        passing = _mm_or_si128(passing,
                               _mm_cmpeq_epi8(_mm_min_epu8(above, load(runs.width[r].data() + at)), above));
    }
    return static_cast<unsigned>(_mm_movemask_epi8(passing));
}

// Where the block of bytes from `from` fails to hold the short runs of `runs`: a bit for every byte
// that fails its place, none when all pass. Inline, so that the pattern's bytes are constants where
// it is known.
template <const RunLayout& layout>
[[gnu::always_inline]] inline std::uint64_t ShortRunsFailing(const char* from,
                                                             const typename ShortRuns<layout>::Bytes& runs) {
    std::uint64_t failing = 0;
    for (std::size_t at = 0; at < ShortRuns<layout>::kBlock; at += 16)
        failing |= std::uint64_t{~PassingOfSixteen<layout>(from, runs, at) & 0xFFFFu} << at;
    return failing;
}
#endif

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

// Reads the whole runs of `layout` from `at` on, writing their texts at `out` and moving it on, and
// returns where they end: at the first thing that is not such a run, which the general reading takes.
// A run with an escape in its text is left to it too.
template <const RunLayout& layout>
std::size_t ReadWholeRuns(std::string_view line, std::size_t at, char*& out) {
#if defined(__SSE2__)
    // A fast gradient's runs, a block at a time while they come so, and then the last few of a line
    // in its last block.
    if constexpr (ShortRuns<layout>::kFits) {
        using Runs = ShortRuns<layout>;
        constexpr std::size_t kPeriod = Runs::kPeriod;
        constexpr std::size_t kBlock = Runs::kBlock;
        while (line.size() - at >= kBlock) {
            // Each character is stored, whole run or not: what follows `out` is free.
            [&]<std::size_t... k>(std::index_sequence<k...>) {
                ((out[k] = line[at + k * kPeriod + Runs::kTextAt]), ...);
            }
            (std::make_index_sequence<Runs::kRuns>());
            const std::uint64_t failing = ShortRunsFailing<layout>(line.data() + at, Runs::kFull);
            if (failing == 0) {
                out += Runs::kRuns;
                at += Runs::kRuns * kPeriod;
                continue;
            }
            // The runs before the first place that fails, up to the next run's lead, are whole; the
            // next is read on its own.
            const auto firstFailing = static_cast<std::size_t>(std::countr_zero(failing));
            const std::size_t whole = firstFailing == 0 ? 0 : (firstFailing - 1) / kPeriod;
            out += whole;
            at += whole * kPeriod;
            if (!ReadRun<layout>(line, at, out)) return at;
        }
        // Fewer than a block left: the last runs, when they are whole runs that end the line.
        const std::size_t left = line.size() - at;
        if (line.size() >= kBlock && left > 0 && left % kPeriod == 0 && left <= Runs::kRuns * kPeriod &&
            ShortRunsFailing<layout>(line.data() + line.size() - kBlock, Runs::kLast[left / kPeriod]) == 0) {
            for (; at < line.size(); at += kPeriod) *out++ = line[at + Runs::kTextAt];
            return at;
        }
    }
#endif
    while (ReadRun<layout>(line, at, out)) {
    }
    return at;
}

}  // namespace hue

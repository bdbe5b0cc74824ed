#pragma once

// Reading a fast gradient's runs of one character many at a time: a line that changes colour with
// every character is a run of markup and one character, again and again, and is matched a block of
// bytes at once rather than a run at a time.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "tools/hue-fade/bytes/vector_width.h"
#include "tools/hue-fade/reading/plain_text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {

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
    static constexpr Bytes kBlockOfRuns = Make(0, kRuns, true);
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

#if defined(HUE_WIDE_VECTORS)
// ShortRunsFailing thirty-two bytes at a time, for a processor with AVX2.
template <const RunLayout& layout>
[[gnu::target("avx2")]] inline std::uint64_t ShortRunsFailingWide(
    const char* from, const typename ShortRuns<layout>::Bytes& runs) {
    std::uint64_t failing = 0;
    for (std::size_t at = 0; at < ShortRuns<layout>::kBlock; at += 32) {
        const __m256i raw = LoadThirtyTwo(from + at);
        const __m256i folded = _mm256_or_si256(raw, LoadThirtyTwo(runs.fold.data() + at));
        __m256i passing = _mm256_setzero_si256();
        for (std::size_t r = 0; r < ShortRuns<layout>::kRanges; ++r) {
            const __m256i bytes = r == 0 ? raw : folded;
            const __m256i above = _mm256_sub_epi8(bytes, LoadThirtyTwo(runs.low[r].data() + at));
            passing = _mm256_or_si256(
                passing,
                _mm256_cmpeq_epi8(_mm256_min_epu8(above, LoadThirtyTwo(runs.width[r].data() + at)), above));
        }
        failing |= std::uint64_t{~static_cast<std::uint32_t>(_mm256_movemask_epi8(passing))} << at;
    }
    return failing;
}
#endif

#if defined(__SSE2__)
template <const RunLayout& layout, VectorWidth width>
[[gnu::always_inline]] inline std::uint64_t ShortRunsFailingIn(
    const char* from, const typename ShortRuns<layout>::Bytes& runs) {
#if defined(HUE_WIDE_VECTORS)
    if constexpr (width == VectorWidth::ThirtyTwo) return ShortRunsFailingWide<layout>(from, runs);
#endif
    return ShortRunsFailing<layout>(from, runs);
}

// Stores the character of each of the block's runs from `at` at `out`.
template <class Runs>
[[gnu::always_inline]] inline void StoreRunCharacters(std::string_view line, std::size_t at, char* out) {
    for (std::size_t k = 0; k < Runs::kRuns; ++k) out[k] = line[at + k * Runs::kPeriod + Runs::kTextAt];
}
#endif

// ReadWholeRuns with blocks matched `width` bytes at a time.
template <const RunLayout& layout, VectorWidth width>
[[gnu::always_inline]] inline std::size_t ReadWholeRunsIn(std::string_view line, std::size_t at,
                                                          char*& textEnd) {
    // A copy, which the stores of text cannot touch, can stay in a register: `textEnd` could be among
    // the bytes they write, for all the compiler knows.
    char* out = textEnd;
#if defined(__SSE2__)
    // A fast gradient's runs, a block at a time while they come so, and then the last few of a line
    // in its last block.
    if constexpr (ShortRuns<layout>::kFits) {
        using Runs = ShortRuns<layout>;
        constexpr std::size_t kPeriod = Runs::kPeriod;
        constexpr std::size_t kBlock = Runs::kBlock;
        // Where a run's text is its last part, the byte after its first character is the next run's
        // lead, or more of its text.
        constexpr bool kTextEndsRun = Runs::kColourFirst && layout.tail.empty();
        while (line.size() - at >= kBlock) {
            // Each character is stored, whole run or not: what follows `out` is free.
            StoreRunCharacters<Runs>(line, at, out);
            const std::uint64_t failing =
                ShortRunsFailingIn<layout, width>(line.data() + at, Runs::kBlockOfRuns);
            if (failing == 0) {
                out += Runs::kRuns;
                at += Runs::kRuns * kPeriod;
                continue;
            }
            const auto firstFailing = static_cast<std::size_t>(std::countr_zero(failing));
            if constexpr (kTextEndsRun) {
                if (firstFailing % kPeriod == 0 && firstFailing > 0) {
                    // Where the next run's lead would be, the last run's text goes on instead: the
                    // runs are whole, and that text runs to its first stop byte.
                    const std::size_t runs = firstFailing / kPeriod;
                    const std::size_t rest =
                        CopyUntilStop<layout.controls>(line, at + firstFailing, out + runs, layout.textStops);
                    out += runs + rest;
                    at += firstFailing + rest;
                    continue;
                }
            }
            // The runs before the first place that fails, up to the next run's lead, are whole; the
            // next is read on its own.
            const std::size_t whole = firstFailing == 0 ? 0 : (firstFailing - 1) / kPeriod;
            out += whole;
            at += whole * kPeriod;
            if (!ReadRun<layout>(line, at, out)) {
                textEnd = out;
                return at;
            }
        }
        // Fewer than a block left: the last runs, when they are whole runs that end the line.
        const std::size_t left = line.size() - at;
        if (line.size() >= kBlock && left > 0 && left % kPeriod == 0 && left <= Runs::kRuns * kPeriod &&
            ShortRunsFailingIn<layout, width>(line.data() + line.size() - kBlock,
                                              Runs::kLast[left / kPeriod]) == 0) {
            for (; at < line.size(); at += kPeriod) *out++ = line[at + Runs::kTextAt];
            textEnd = out;
            return at;
        }
    }
#endif
    while (ReadRun<layout>(line, at, out)) {
    }
    textEnd = out;
    return at;
}

#if defined(HUE_WIDE_VECTORS)
template <const RunLayout& layout>
[[gnu::target("avx2")]] std::size_t ReadWholeRunsWide(std::string_view line, std::size_t at, char*& out) {
    return ReadWholeRunsIn<layout, VectorWidth::ThirtyTwo>(line, at, out);
}
#endif

// Reads the whole runs of `layout` from `at` on, writing their texts at `out` and moving it on, and
// returns where they end: at the first thing that is not such a run, which the general reading takes.
// A run with an escape in its text is left to it too.
template <const RunLayout& layout>
std::size_t ReadWholeRuns(std::string_view line, std::size_t at, char*& out,
                          [[maybe_unused]] VectorWidth width = WidestVectors()) {
#if defined(HUE_WIDE_VECTORS)
    if (width == VectorWidth::ThirtyTwo) return ReadWholeRunsWide<layout>(line, at, out);
#endif
    return ReadWholeRunsIn<layout, VectorWidth::Sixteen>(line, at, out);
}

}  // namespace hue

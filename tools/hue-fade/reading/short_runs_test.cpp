// The block reading of one-character runs gives what reading the runs one at a time gives, for every
// layout a writer writes: lines of runs as a fast gradient writes them, some with longer text, broken
// here and there by a byte that is nearly right, cut short, or followed by something else.
#include "tools/hue-fade/reading/short_runs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tools/hue-fade/reading/run_layouts.h"

namespace hue {
namespace {

// Bytes one step from what a place wants: hex digits and their neighbours, the control characters
// one bit away from digits, stops, controls, bytes beyond ASCII and the markup's own characters.
constexpr char kNearlyRight[] = {'\0',   '\x01', '\x10', '\x19', '\x1F', ' ', '/', '0', '9',    ':',
                                 '@',    'A',    'F',    'G',    '`',    'a', 'f', 'g', '\x7F', '\x80',
                                 '\xA7', '\xC2', '\xFF', '\r',   '\n',   '#', '<', '>', '[',    ']',
                                 '&',    '\\',   '"',    '{',    '}',    ',', ':'};

class Lines {
  public:
    explicit Lines(std::uint64_t seed) : random_(seed) {}

    template <const RunLayout& layout>
    std::string Make() {
        std::string line;
        const std::size_t runs = Below(3) == 0 ? 8 + Below(24) : Below(12);
        for (std::size_t k = 0; k < runs; ++k) line += Run<layout>(Below(6) == 0 ? 2 + Below(3) : 1);
        for (std::size_t change = Below(3); change > 0 && !line.empty(); --change) {
            const std::size_t at = Below(line.size());
            switch (Below(4)) {
                case 0:
                case 1:
                    line[at] = kNearlyRight[Below(std::size(kNearlyRight))];
                    break;
                case 2:
                    line[at] = static_cast<char>(Below(256));
                    break;
                default:
                    line.erase(at, 1);
            }
        }
        if (Below(5) == 0 && !line.empty()) line.resize(Below(line.size()));
        for (std::size_t more = Below(3) == 0 ? Below(4) : 0; more > 0; --more)
            line += kNearlyRight[Below(std::size(kNearlyRight))];
        return line;
    }

  private:
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

    template <const RunLayout& layout>
    std::string Run(std::size_t characters) {
        static constexpr char kDigits[] = "0123456789abcdefABCDEF";
        std::string colour, text;
        for (int k = 0; k < 6; ++k) colour += kDigits[Below(22)];
        while (text.size() < characters) {
            const char c = static_cast<char>(0x20 + Below(0x5F));
            if (IsPlainAscii<layout>(c)) text += c;
        }
        const bool colourFirst = layout.order == RunLayout::Order::ColourFirst;
        return std::string(layout.lead) + (colourFirst ? colour : text) + std::string(layout.middle) +
               (colourFirst ? text : colour) + std::string(layout.tail);
    }

    std::mt19937_64 random_;
};

std::string Shown(const std::string& bytes) {
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        }
    }
    return shown;
}

template <const RunLayout& layout>
void ExpectBlocksReadAsRunsOneByOne(std::uint64_t seed, VectorWidth width) {
    Lines lines(seed);
    for (int k = 0; k < 20000; ++k) {
        const std::string made = lines.Make<layout>();
        // Copies of just their size, so that a read or a write beyond them shows under ASan.
        const std::vector<char> line(made.begin(), made.end());
        const std::string_view view(line.data(), line.size());
        std::vector<char> blocks(line.size()), oneByOne(line.size());
        char* blocksEnd = blocks.data();
        const std::size_t blocksAt = ReadWholeRuns<layout>(view, 0, blocksEnd, width);
        char* oneByOneEnd = oneByOne.data();
        std::size_t oneByOneAt = 0;
        while (ReadRun<layout>(view, oneByOneAt, oneByOneEnd)) {
        }
        ASSERT_EQ(blocksAt, oneByOneAt) << layout.lead << ": " << Shown(made);
        ASSERT_EQ(std::string(blocks.data(), blocksEnd), std::string(oneByOne.data(), oneByOneEnd))
            << layout.lead << ": " << Shown(made);
    }
}

void ExpectEveryLayoutReadAsRunsOneByOne(VectorWidth width) {
    ExpectBlocksReadAsRunsOneByOne<kChatRun>(1, width);
    ExpectBlocksReadAsRunsOneByOne<kHtmlRun>(2, width);
    ExpectBlocksReadAsRunsOneByOne<kBbCodeRun>(3, width);
    ExpectBlocksReadAsRunsOneByOne<kJsonRunThenComma>(4, width);
    ExpectBlocksReadAsRunsOneByOne<kJsonRunThenEnd>(5, width);
    ExpectBlocksReadAsRunsOneByOne<kMiniMessageRun>(6, width);
    ExpectBlocksReadAsRunsOneByOne<kLegacyRun>(7, width);
}

TEST(ShortRuns, ReadWhatReadingTheRunsOneByOneReads) {
    ExpectEveryLayoutReadAsRunsOneByOne(VectorWidth::Sixteen);
}

TEST(ShortRuns, ReadThirtyTwoBytesAtATimeWhatReadingTheRunsOneByOneReads) {
    if (WidestVectors() != VectorWidth::ThirtyTwo) GTEST_SKIP() << "this processor has no AVX2";
    ExpectEveryLayoutReadAsRunsOneByOne(VectorWidth::ThirtyTwo);
}

}  // namespace
}  // namespace hue

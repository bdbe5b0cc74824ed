#include "fade/five_colour_fade.h"

#include <gtest/gtest.h>

#include "fade/slices.h"

#include "tests/unit/text_helpers.h"
#include "tests/unit/worked_example.h"

namespace hue {
namespace {

using test::ColourTexts;
using test::T;

// Red, green, blue, white, black as ColourValues (red in the low byte).
constexpr Palette kRgbwk = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000};

TEST(FadeFiveColours, WorkedExamples) {
    EXPECT_EQ((FadeFiveColours(kRgbwk, T("Hello"), false)),
              "<Font Color=#808000>H<Font Color=#00FF00>e<Font Color=#0000FF>l<Font Color=#FFFFFF>l"
              "<Font Color=#000000>o");
    EXPECT_EQ((FadeFiveColours(kRgbwk, T("Hello"), true)),
              "<Font Color=#808000><sup>H<Font Color=#00FF00></sup>e<Font Color=#0000FF><sub>l"
              "<Font Color=#FFFFFF></sub>l<Font Color=#000000><sup>o");
    EXPECT_EQ((FadeFiveColours(kRgbwk, T("Hi there!"), false)),
              "<Font Color=#AA5500>H<Font Color=#55AA00>i<Font Color=#00FF00> <Font Color=#008080>t"
              "<Font Color=#0000FF>h<Font Color=#8080FF>e<Font Color=#FFFFFF>r<Font Color=#808080>e"
              "<Font Color=#000000>!");
    EXPECT_EQ((FadeFiveColours(kStartupPalette, T(test::kHelloWorld), false)), test::kHelloWorldFaded);
    EXPECT_EQ((FadeFiveColours(kStartupPalette, T(test::kHelloWorld), true)), test::kHelloWorldWavy);
}

TEST(FadeFiveColours, ShortTextsStartOnColourTwo) {
    // Red, green, blue, white, black: one character is green, two add blue, and so on.
    const std::vector<std::string> expected = {"00FF00", "0000FF", "FFFFFF", "000000"};
    for (std::size_t length = 1; length <= 4; ++length) {
        EXPECT_EQ(ColourTexts(FadeFiveColours(kRgbwk, Text(length, U'a'), false)),
                  std::vector<std::string>(expected.begin(), expected.begin() + static_cast<long>(length)));
    }
}

TEST(FadeFiveColours, EmptyTextGivesEmptyMarkupAndProcessesEventsOnce) {
    int calls = 0;
    EXPECT_TRUE(FadeFiveColours(kRgbwk, T(""), true, [&] { ++calls; }).empty());
    EXPECT_EQ(calls, 1);
}

TEST(FadeFiveColours, ProcessesEventsOncePerFourCharacters) {
    for (const auto& [length, passes] : {std::pair{1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {32767, 8192}}) {
        int calls = 0;
        FadeFiveColours(kRgbwk, Text(static_cast<std::size_t>(length), U'a'), false, [&] { ++calls; });
        EXPECT_EQ(calls, passes) << length;
    }
}

TEST(FadeFiveColours, EveryCallStartsTheWaveAfresh) {
    const Markup first = FadeFiveColours(kRgbwk, T("abcdefg"), true);
    EXPECT_EQ(first, FadeFiveColours(kRgbwk, T("abcdefg"), true));
    EXPECT_EQ(first.substr(20, 5), "<sup>");
}

TEST(FadeFiveColours, FiveEqualColoursColourEveryCharacterAlike) {
    const Palette grey = {0x808080, 0x808080, 0x808080, 0x808080, 0x808080};
    for (const std::string& hex : ColourTexts(FadeFiveColours(grey, T("steady as she goes"), true))) {
        EXPECT_EQ(hex, "808080");
    }
}

TEST(FadeFiveColours, ColoursAboveFFFFFFAreSplitByPosition) {
    // 0x1000000 reads as red 0, green 0, blue 16; ColourComponents owns that, the fade just uses it.
    const Palette wide = {0x1000000, 0x1000000, 0x1000000, 0x1000000, 0x1000000};
    EXPECT_EQ((FadeFiveColours(wide, T("a"), false)), "<Font Color=#000010>a");
}

// Lines past the 16-bit limit are divided and faded by the same rules in wider counts.
class LongLines : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LongLines, FadeWholeWithEverySliceEndingOnItsColour) {
    const std::size_t length = GetParam();
    Text text(length, U'x');
    for (std::size_t i = 0; i < length; i += 97) text[i] = U'\u00E9';
    text.back() = U'\u00E9';
    for (bool wavy : {false, true}) {
        const Markup markup = FadeFiveColours(kRgbwk, text, wavy);
        // Counted here from what every character gets: its 20-byte colour tag, its UTF-8 bytes and,
        // when wavy, the next of "<sup>", "</sup>", "<sub>", "</sub>".
        std::size_t expectedSize = 0;
        for (std::size_t i = 0; i < length; ++i) {
            expectedSize += 20 + (text[i] == U'x' ? 1 : 2) + (wavy ? (i % 2 == 0 ? 5 : 6) : 0);
        }
        ASSERT_EQ(markup.size(), expectedSize);
        ASSERT_EQ(markup.find('\0'), Markup::npos) << "every byte was written";
        const auto colours = ColourTexts(markup);
        ASSERT_EQ(colours.size(), length);
        std::size_t s[4];
        DealIntoSlices(length, s);
        EXPECT_EQ(colours[s[0] - 1], "00FF00");
        EXPECT_EQ(colours[s[0] + s[1] - 1], "0000FF");
        EXPECT_EQ(colours[s[0] + s[1] + s[2] - 1], "FFFFFF");
        EXPECT_EQ(colours.back(), "000000");
        EXPECT_EQ(markup.substr(markup.size() - 2), "\xC3\xA9") << "the last character is whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongLines, ::testing::Values(32767u, 32768u, 1000000u));

}  // namespace
}  // namespace hue

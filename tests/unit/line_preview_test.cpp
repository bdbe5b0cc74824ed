#include "ui/line_preview.h"

#include <gtest/gtest.h>

#include "fade/five_colour_fade.h"
#include "tests/unit/text_helpers.h"

namespace hue::ui {
namespace {

// The colour the chat shows for a "<Font Color=#RRGGBB>" tag: the digits read as red, green, blue.
ColourValue Shown(const std::string& hex) {
    const auto byte = [&](std::size_t at) {
        return static_cast<ColourValue>(std::stoul(hex.substr(at, 2), nullptr, 16));
    };
    return byte(0) | byte(2) << 8 | byte(4) << 16;
}

std::vector<ColourValue> ShownColours(const Palette& palette, TextView text) {
    std::vector<ColourValue> colours;
    for (const std::string& hex : test::ColourTexts(FadeFiveColours(palette, text, false)))
        colours.push_back(Shown(hex));
    return colours;
}

// The box shows each character in the colour of its tag in the line "Send Chat" sends, whatever the
// length: the slices are dealt anew for every length.
TEST(LinePreview, EveryCharacterTakesTheColourOfItsTagInTheLineSent) {
    const Palette palettes[] = {kStartupPalette, {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000}};
    for (const Palette& palette : palettes) {
        for (std::size_t length : {0u, 1u, 2u, 5u, 11u, 14u, 100u, 1001u}) {
            SCOPED_TRACE(length);
            const Text text(length, U'x');
            std::vector<ColourValue> colours;
            PreviewColours(palette, std::u16string(length, u'x'), colours);
            EXPECT_EQ(colours, ShownColours(palette, text));
        }
    }
}

TEST(LinePreview, WorkedExampleInTheStartUpColours) {
    std::vector<ColourValue> colours;
    PreviewColours(kStartupPalette, u"Hello world", colours);
    ASSERT_EQ(colours.size(), 11u);
    EXPECT_EQ(colours[0], Shown("0055AA"));
    EXPECT_EQ(colours[2], Shown("00FF00"));
    EXPECT_EQ(colours[9], Shown("008080"));
    EXPECT_EQ(colours[10], Shown("0000FF"));
}

// A character beyond the Basic Multilingual Plane is one coloured group in the line sent, but two
// units in the box; a lone surrogate is a character of its own, as the line sent counts it.
TEST(LinePreview, SurrogatePairIsOneCharacterInOneColour) {
    const Palette palette = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
    struct Case {
        std::u16string units;
        Text characters;
    };
    const Case cases[] = {
        {u"a\U0001F600b", U"a\U0001F600b"},
        {u"\U0001F600\U0001F600", U"\U0001F600\U0001F600"},
        {std::u16string{u'a', char16_t(0xD83D), u'b'}, Text{U'a', 0xFFFD, U'b'}},
        {std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, Text{0xFFFD, 0xFFFD}},
    };
    for (const Case& c : cases) {
        std::vector<ColourValue> colours;
        PreviewColours(palette, c.units, colours);
        const std::vector<ColourValue> sent = ShownColours(palette, c.characters);
        ASSERT_EQ(colours.size(), c.units.size());
        std::size_t character = 0;
        for (std::size_t i = 0; i < c.units.size(); ++i, ++character) {
            EXPECT_EQ(colours[i], sent[character]) << "unit " << i;
            if (c.units[i] >= 0xD800 && c.units[i] < 0xDC00 && i + 1 < c.units.size() &&
                c.units[i + 1] >= 0xDC00 && c.units[i + 1] < 0xE000) {
                ++i;
                EXPECT_EQ(colours[i], sent[character]) << "second half of unit " << i - 1;
            }
        }
        EXPECT_EQ(character, sent.size());
    }
}

TEST(LinePreview, StyleComesFromTheTagInText2) {
    struct Case {
        Text tag;
        TextStyle style;
        FontStyle font;
    };
    const Case cases[] = {
        {U"<b>", TextStyle::Bold, {true, false, false, false}},
        {U"<i>", TextStyle::Italic, {false, true, false, false}},
        {U"<s>", TextStyle::Strike, {false, false, false, true}},
        {U"<u>", TextStyle::Underline, {false, false, true, false}},
        {U"", TextStyle::None, {}},
        {U"<B>", TextStyle::None, {}},
        {U"<b><i>", TextStyle::None, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StyleOfTag(c.tag), c.style);
        EXPECT_EQ(FontStyleOf(StyleOfTag(c.tag)), c.font);
    }
}

}  // namespace
}  // namespace hue::ui

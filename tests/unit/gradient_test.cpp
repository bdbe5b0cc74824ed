// The fade through 2 to 16 colours and the OKLab mix that hue-fade adds to the engine.
#include "fade/gradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "fade/five_colour_fade.h"
#include "fade/oklab.h"

namespace hue {
namespace {

std::vector<ColourValue> Ramp(const std::vector<ColourValue>& colours, std::size_t length,
                              MixingSpace space = MixingSpace::Rgb) {
    std::vector<ColourValue> ramp;
    Gradient(colours, space).Ramp(length, ramp);
    return ramp;
}

// "RRGGBB" of each colour shown, red first, as the formats write it.
std::vector<std::string> Hex(const std::vector<ColourValue>& ramp) {
    std::vector<std::string> hex;
    for (const ColourValue c : ramp) {
        char text[7];
        std::snprintf(text, sizeof text, "%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        hex.emplace_back(text);
    }
    return hex;
}

TEST(GradientRamp, FiveColoursInRgbAreTheChatToolsRamp) {
    const Palette palette = {0x000000, 0x00001F, 0x0C0B0A, 0xFFFFFF, 0x563412};
    const Gradient gradient(palette, MixingSpace::Rgb);
    std::vector<ColourValue> ramp, expected;
    for (std::size_t length = 0; length <= 200; ++length) {
        gradient.Ramp(length, ramp);
        FiveColourRamp(ComponentsOfPalette(palette), length, expected);
        EXPECT_EQ(ramp, expected) << length;
    }
}

TEST(GradientRamp, TwoAndSixteenColours) {
    struct Case {
        std::vector<ColourValue> stops;
        std::size_t length;
        std::vector<std::string> colours;
    };
    // Red (0x0000FF as a value: red in the low byte) to blue, and sixteen greys 00, 11 ... FF.
    std::vector<ColourValue> greys;
    for (int i = 0; i < 16; ++i) greys.push_back(ComposeColour(17 * i, 17 * i, 17 * i));
    const Case cases[] = {
        {{0x0000FF, 0xFF0000}, 0, {}},
        {{0x0000FF, 0xFF0000}, 1, {"0000FF"}},
        {{0x0000FF, 0xFF0000}, 4, {"BF0040", "800080", "4000BF", "0000FF"}},
        // One character per slice lands on each colour after the first.
        {greys,
         15,
         {"111111", "222222", "333333", "444444", "555555", "666666", "777777", "888888", "999999", "AAAAAA",
          "BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE", "FFFFFF"}},
        // Fewer characters than slices: the first slices take them.
        {greys, 3, {"111111", "222222", "333333"}},
        // Sixteen: the first slice gets two; halfway, 8.5, goes to the even 8.
        {greys,
         16,
         {"080808", "111111", "222222", "333333", "444444", "555555", "666666", "777777", "888888", "999999",
          "AAAAAA", "BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE", "FFFFFF"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Ramp(c.stops, c.length)), c.colours)
            << c.stops.size() << " colours, " << c.length << " characters";
    }
}

// Worked out independently with culori 4.0.2 (JavaScript): interpolate([a, b], 'oklab') at i / n for
// i = 1 to n, written with formatHex.
TEST(GradientRamp, OklabMatchesAnIndependentImplementation) {
    struct Case {
        ColourValue from, to;  // as values: red in the low byte
        std::size_t length;
        std::vector<std::string> colours;
    };
    const Case cases[] = {
        {0x0000FF, 0xFF0000, 5, {"D14460", "A3528E", "7551B6", "4441DB", "0000FF"}},
        {0x000000, 0xFFFFFF, 4, {"222222", "636363", "AEAEAE", "FFFFFF"}},
        {0x0000FF, 0x00FF00, 3, {"E58700", "B3C700", "00FF00"}},
        {0x00FFFF, 0xFF0000, 7, {"D4E976", "AAD19F", "81B9BC", "579ED1", "2A7FE3", "0059F2", "0000FF"}},
        {0x563412, 0xBADCFE, 3, {"5D6979", "ABA19A", "FEDCBA"}},
        {0x00FF00, 0xFF00FF, 2, {"C6B4B4", "FF00FF"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Ramp({c.from, c.to}, c.length, MixingSpace::Oklab)), c.colours) << c.colours.back();
    }
}

TEST(Oklab, PublishedValuesOfPrimaries) {
    struct Case {
        Rgb colour;
        Oklab lab;
    };
    const Case cases[] = {
        {{255, 0, 0}, {0.6279553639, 0.2248630684, 0.1258462773}},
        {{0, 0, 255}, {0.4520137182, -0.0324569752, -0.3115281657}},
        {{255, 255, 255}, {1.0, 0.0, 0.0}},
        {{0, 0, 0}, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        const Oklab lab = OklabOf(c.colour);
        EXPECT_NEAR(lab.lightness, c.lab.lightness, 1e-6);
        EXPECT_NEAR(lab.a, c.lab.a, 1e-6);
        EXPECT_NEAR(lab.b, c.lab.b, 1e-6);
    }
}

// The byte thresholds give what converting back to sRGB with a power and rounding gives.
TEST(Oklab, EveryColourOfTheCubeComesBack) {
    for (int v = 0; v < 256; ++v) {
        for (const Rgb colour :
             {Rgb{v, 0, 0}, Rgb{0, v, 0}, Rgb{0, 0, v}, Rgb{v, v, v}, Rgb{v, 255 - v, v / 2}}) {
            EXPECT_EQ(RgbOf(OklabOf(colour)), colour) << v;
        }
    }
}

// The byte thresholds against the conversion written out with a power per channel, over a grid of
// mixes in and beyond the gamut.
TEST(Oklab, RoundsEachChannelToTheNearestByte) {
    auto byteOf = [](double light) {
        const double srgb = light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
        const double rounded = std::floor(srgb * 255 + 0.5);
        return static_cast<int>(rounded < 0 ? 0 : rounded > 255 ? 255 : rounded);
    };
    for (double lightness = -0.05; lightness <= 1.05; lightness += 0.01) {
        for (double a = -0.4; a <= 0.4; a += 0.02) {
            for (double b = -0.4; b <= 0.4; b += 0.02) {
                const double l_ = lightness + 0.3963377774 * a + 0.2158037573 * b;
                const double m_ = lightness - 0.1055613458 * a - 0.0638541728 * b;
                const double s_ = lightness - 0.0894841775 * a - 1.2914855480 * b;
                const double l = l_ * l_ * l_, m = m_ * m_ * m_, s = s_ * s_ * s_;
                const Rgb expected = {byteOf(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
                                      byteOf(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
                                      byteOf(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
                ASSERT_EQ(RgbOf({lightness, a, b}), expected) << lightness << " " << a << " " << b;
            }
        }
    }
}

TEST(Oklab, OutOfGamutMixesAreClamped) {
    EXPECT_EQ(RgbOf({1.2, 0.0, 0.0}), (Rgb{255, 255, 255}));
    EXPECT_EQ(RgbOf({-0.1, 0.0, 0.0}), (Rgb{0, 0, 0}));
    const Rgb vivid = RgbOf({0.7, 0.3, 0.0});
    EXPECT_EQ(vivid.red, 255);
    EXPECT_EQ(vivid.green, 0);
}

// A ramp worked out a piece at a time, at every cut, is the whole ramp: pieces inside one slice,
// across slice ends, at the start and end, of one character and empty, in RGB and in OKLab.
TEST(GradientRampPart, PiecesAreTheWholeRamp) {
    struct Case {
        std::vector<ColourValue> stops;
        MixingSpace space;
        std::size_t length;
        std::size_t piece;  // the length of every piece but the last
    };
    std::vector<ColourValue> sixteen;
    for (int i = 0; i < 16; ++i) sixteen.push_back(ComposeColour(17 * i, 255 - 17 * i, (97 * i) % 256));
    const std::vector<ColourValue> two = {0x0000FF, 0xFF0000};
    const std::vector<ColourValue> five = {0x000000, 0x00001F, 0x0C0B0A, 0xFFFFFF, 0x563412};
    const Case cases[] = {
        {two, MixingSpace::Rgb, 1, 1},
        {two, MixingSpace::Rgb, 257, 1},
        {two, MixingSpace::Rgb, 257, 256},
        {five, MixingSpace::Rgb, 3, 2},
        {five, MixingSpace::Rgb, 255, 7},
        {five, MixingSpace::Rgb, 65536, 4096},
        {five, MixingSpace::Rgb, 100003, 4096},
        {sixteen, MixingSpace::Rgb, 10, 3},
        {sixteen, MixingSpace::Rgb, 1000, 61},
        {two, MixingSpace::Oklab, 257, 100},
        {five, MixingSpace::Oklab, 100003, 4096},
        {sixteen, MixingSpace::Oklab, 65537, 1000},
    };
    for (const Case& c : cases) {
        const Gradient gradient(c.stops, c.space);
        std::vector<ColourValue> whole, pieces(c.length);
        gradient.Ramp(c.length, whole);
        for (std::size_t first = 0; first < c.length; first += c.piece) {
            const std::size_t count = std::min(c.piece, c.length - first);
            gradient.RampPart(c.length, first, std::span(pieces).subspan(first, count));
        }
        gradient.RampPart(c.length, c.length, {});
        EXPECT_EQ(pieces, whole) << c.stops.size() << " colours, " << c.length << " characters in pieces of "
                                 << c.piece;
    }
}

}  // namespace
}  // namespace hue

// MiniMessage's gradient against a table worked out apart from this code, by
// minimessage_ramp_table.py: phases, wrapping, single-precision steps and halves going up.
#include "tools/hue-fade/ramp/minimessage_ramp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace hue {
namespace {

// The colour the user writes as RRGGBB, as hue-fade reads it (red first).
ColourValue FromRrggbb(unsigned rrggbb) {
    return ComposeColour(static_cast<int>(rrggbb >> 16), static_cast<int>((rrggbb >> 8) & 0xFF),
                         static_cast<int>(rrggbb & 0xFF));
}

std::string Written(const std::vector<ColourValue>& colours) {
    std::string text;
    for (const ColourValue c : colours) {
        char hex[8];
        std::snprintf(hex, sizeof hex, " %02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        text += hex;
    }
    return text.empty() ? text : text.substr(1);
}

TEST(MiniMessageRamp, AsTheGradientTagSpreadsTheColours) {
    struct Case {
        std::vector<unsigned> colours;
        std::size_t length;
        double phase;
        std::string expected;
    };
    const Case cases[] = {
        {{0xFF0000, 0x0000FF}, 5, 0.0, "FF0000 BF0040 800080 4000BF 0000FF"},
        {{0xFF0000, 0xFFA500, 0xFFFF00, 0x00FF00, 0x0000FF}, 2, 0.0, "FF0000 0000FF"},
        {{0xFF0000, 0xFFA500, 0xFFFF00, 0x00FF00, 0x0000FF}, 1, 0.0, "FF0000"},
        {{0xFF0000, 0xFFA500, 0xFFFF00, 0x00FF00, 0x0000FF},
         7,
         0.0,
         "FF0000 FF6E00 FFC300 FFFF00 55FF00 00AA55 0000FF"},
        {{0x123456, 0xABCDEF, 0x010203},
         11,
         0.0,
         "123456 315375 4F7193 6E90B2 8CAED0 ABCDEF 89A4C0 677C91 455361 232B32 010203"},
        {{0xFF0000, 0x0000FF}, 6, 0.5, "800080 4D00B3 1A00E6 1A00E6 4C00B3 800080"},
        {{0xFF0000, 0x0000FF}, 6, -0.5, "800080 B3004D E6001A E6001A B3004C 800080"},
        {{0xFF0000, 0x00FF00, 0x0000FF}, 5, 0.25, "808000 00FF00 008080 0000FF 800080"},
        {{0xFF0000, 0x00FF00, 0x0000FF}, 5, -0.25, "808000 FF0000 800080 0000FF 008080"},
        {{0xFF0000, 0x00FF00, 0x0000FF}, 4, 1.0, "0000FF AA0055 AA5500 00FF00"},
        {{0xFF0000, 0x00FF00, 0x0000FF}, 4, -1.0, "0000FF 00AA55 55AA00 FF0000"},
        {{0x000000, 0xFFFFFF}, 3, 0.3, "4D4D4D CCCCCC B3B3B3"},
        {{0x0A0B0C, 0xF0E0D0, 0x808080, 0x000001},
         9,
         0.7,
         "737373 434344 131314 020203 060708 0A0B0C 5A5651 B1A59A E5D6C8"},
        {{0x000000, 0x010101}, 7, 0.0, "000000 000000 000000 010101 010101 010101 010101"},
        {{0x000000, 0xFFFFFF},
         18,
         0.0,
         "000000 0F0F0F 1E1E1E 2D2D2D 3C3C3C 4B4B4B 5A5A5A 696969 787878 878787 969696 A5A5A5 B4B4B4 C3C3C3 "
         "D2D2D2 E1E1E1 F0F0F0 FFFFFF"},
        {{0xFF00FF, 0x00FF00}, 4, 0.1, "E61AE6 916F91 3CC43C 1AE61A"},
        {{0x00FF00, 0xFF00FF}, 4, 0.3, "4DB34D A25EA2 F709F7 B34CB3"},
        {{0xFF0000, 0x0000FF}, 3, -0.3, "B3004D CC0033 4C00B3"},
    };
    for (const Case& c : cases) {
        std::vector<ColourValue> colours;
        for (const unsigned rrggbb : c.colours) colours.push_back(FromRrggbb(rrggbb));
        std::vector<ColourValue> ramp(c.length);
        MiniMessageRamp(colours, MixingSpace::Rgb, c.phase).ColoursPart(c.length, 0, ramp);
        EXPECT_EQ(Written(ramp), c.expected)
            << c.colours.size() << " colours, " << c.length << " long, phase " << c.phase;
    }
}

// A long line's colours worked out a piece at a time are the whole line's.
TEST(MiniMessageRamp, PiecesAreTheWholeLine) {
    const std::vector<ColourValue> colours = {FromRrggbb(0xFF0000), FromRrggbb(0x00FF00),
                                              FromRrggbb(0x0000FF)};
    for (const MixingSpace space : {MixingSpace::Rgb, MixingSpace::Oklab}) {
        const MiniMessageRamp ramp(colours, space, -0.3);
        std::vector<ColourValue> whole(1000), pieces(1000);
        ramp.ColoursPart(1000, 0, whole);
        for (std::size_t first = 0; first < 1000; first += 333)
            ramp.ColoursPart(1000, first,
                             std::span(pieces).subspan(first, std::min<std::size_t>(333, 1000 - first)));
        EXPECT_EQ(pieces, whole);
    }
}

// In OKLab the ends are still the colours themselves.
TEST(MiniMessageRamp, OklabStartsAndEndsOnTheColours) {
    const std::vector<ColourValue> colours = {FromRrggbb(0xFF0000), FromRrggbb(0x0000FF)};
    std::vector<ColourValue> ramp(9);
    MiniMessageRamp(colours, MixingSpace::Oklab, 0).ColoursPart(9, 0, ramp);
    EXPECT_EQ(ramp.front(), colours.front());
    EXPECT_EQ(ramp.back(), colours.back());
    EXPECT_NE(ramp[4], FromRrggbb(0x800080)) << "the middle is mixed in OKLab, not in RGB";
}

}  // namespace
}  // namespace hue

// MiniMessage as one <gradient> tag: the colours and phase the per-character form is worked out
// from, the style's tag around it, and the text escaped as MiniMessage escapes it.
#include <gtest/gtest.h>

#include "tools/hue-fade/formats/writer_test_support.h"

namespace hue {
namespace {

using test::Faded;

FadeSettings Compact(std::vector<ColourValue> colours, double phase, TextStyle style) {
    FadeSettings settings;
    settings.ramp.colours = std::move(colours);
    settings.ramp.kind = RampKind::MiniMessage;
    settings.ramp.phase = phase;
    settings.format.format = OutputFormat::MiniMessage;
    settings.format.compact = true;
    settings.format.style = style;
    return settings;
}

TEST(CompactGradientWriter, OneTagForTheLine) {
    const ColourValue red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;
    struct Case {
        FadeSettings settings;
        std::string text, out;
    };
    const Case cases[] = {
        {Compact({red, blue}, 0, TextStyle::None), "Hello", "<gradient:#FF0000:#0000FF>Hello</gradient>\n"},
        {Compact({red, green, blue}, -0.25, TextStyle::Strike), "a<b\\c",
         "<st><gradient:#FF0000:#00FF00:#0000FF:-0.25>a\\<b\\\\c</gradient></st>\n"},
        // The phase as the shortest number that reads back the same.
        {Compact({red, blue}, 0.1, TextStyle::Bold), "",
         "<b><gradient:#FF0000:#0000FF:0.1></gradient></b>\n"},
        {Compact({red, blue}, 1, TextStyle::None), "\xF0\x9F\x98\x80",
         "<gradient:#FF0000:#0000FF:1>\xF0\x9F\x98\x80</gradient>\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Faded(c.settings, c.text), c.out) << c.text;
}

}  // namespace
}  // namespace hue

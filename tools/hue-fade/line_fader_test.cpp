// The length limit over a stream: a fader that remembers the step lines of one length took must
// still give every line the least step that fits it, as a fader that saw no line before does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/hue-fade/formats/writer_test_support.h"

namespace hue {
namespace {

using test::Faded;

TEST(LineFader, EveryLineOfAStreamTakesItsOwnLeastStep) {
    // Lines of twelve code points each, whose escapes make some longer than others; in turn, so a
    // line follows one of its length that needed a larger step, and one that needed a smaller.
    const std::vector<std::string> lines = {
        "abcdefghijkl",     "<<<<<<<<<<<<", "abcdefghijkl",
        "\\\\\\\\ab<<<<<<", "a<b<c<d<e<f<", "abcdefghijkl",
        "\"\"\"\"&&&&<<<<", "abcdefghijkl", "x",
        "abcdefghijkl",
    };
    struct Form {
        OutputFormat format;
        std::string runTemplate;
    };
    const Form forms[] = {{OutputFormat::MiniMessage, ""}, {OutputFormat::Json, ""},
                          {OutputFormat::Html, ""},        {OutputFormat::Legacy, ""},
                          {OutputFormat::Bukkit, ""},      {OutputFormat::Template, "<##{hex}>{text}"}};
    for (const Form& form : forms) {
        for (const std::size_t maxLength : {30u, 45u, 60u, 90u, 140u}) {
            for (const std::size_t least : {1u, 2u}) {
                FadeSettings settings;
                settings.ramp.colours = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
                settings.ramp.kind = RampKind::MiniMessage;
                settings.ramp.step = least;
                settings.format.format = form.format;
                settings.format.runTemplate = form.runTemplate;
                settings.maxLength = maxLength;
                std::string alone;
                for (const std::string& line : lines) alone += Faded(settings, line);
                EXPECT_EQ(Faded(settings, lines), alone)
                    << static_cast<int>(form.format) << " --max-length " << maxLength << " --step " << least;
            }
        }
    }
}

}  // namespace
}  // namespace hue

// The fader's own choices: the length limit over a stream, and lines written from their bytes alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/hue-fade/formats/writer_test_support.h"

namespace hue {
namespace {

using test::Faded;

// A fader that remembers the step lines of one length took must still give every line the least step
// that fits it, as a fader that saw no line before does.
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

// Lines that a writer takes from their bytes, with no code points or groups worked out, must come out
// as they do from their code points: escapes and NUL at every place of the sixteen-byte pieces,
// controls, a lone carriage return, characters beyond ASCII, a bad byte, lines of every length
// around the layouts' limit, with and without clusters.
TEST(LineFader, ALineFromItsBytesAsFromItsCodePoints) {
    std::vector<std::string> lines = {"",
                                      "<",
                                      "\\",
                                      "tab\tand\x01 DEL\x7F",
                                      std::string(33, '<'),
                                      "cr\rin the middle",
                                      "cr lf\r\ninside",
                                      std::string("nul\0byte", 8),
                                      "a\xFF<"};
    for (const std::size_t length : {1, 15, 16, 17, 40, 255, 256, 257, 300}) {
        lines.push_back(std::string(length, 'x'));
        lines.push_back(test::MixedLine(length));
    }
    for (std::size_t place = 0; place < 20; ++place) {
        for (const char c : {'<', '\\', '\0', '&'}) {
            std::string line(20, 'x');
            line[place] = c;
            lines.push_back(line);
        }
    }
    struct Case {
        OutputFormat format;
        std::vector<std::string> options;  // step, style, template, compact
    };
    const Case cases[] = {
        {OutputFormat::MiniMessage, {}},
        {OutputFormat::MiniMessage, {"compact"}},
        {OutputFormat::MiniMessage, {"step"}},
        {OutputFormat::Legacy, {"step"}},
        {OutputFormat::Legacy, {"bold"}},
        {OutputFormat::Bukkit, {}},
        {OutputFormat::Json, {}},
        {OutputFormat::Template, {"<##{hex}>{text}"}},
        {OutputFormat::Template, {"{text}{text}"}},
    };
    for (const Case& c : cases) {
        for (const Grouping grouping : {Grouping::CodePoints, Grouping::Clusters}) {
            FadeSettings settings;
            settings.ramp.kind = RampKind::MiniMessage;
            settings.ramp.colours = {0x0000FF, 0x00FF00, 0xFF0000};
            settings.grouping = grouping;
            settings.invalid = InvalidInput::Replace;
            settings.format.format = c.format;
            for (const std::string& option : c.options) {
                if (option == "compact") settings.format.compact = true;
                if (option == "step") settings.ramp.step = 3;
                if (option == "bold") settings.format.style = TextStyle::Bold;
                if (option.find('{') != std::string::npos) settings.format.runTemplate = option;
            }
            // The writer given the code points and groups alone, without the bytes they came from.
            const std::unique_ptr<LineWriter> writer =
                MakeLineWriter(settings.format, LineRamp(settings.ramp));
            Grouper grouper(grouping);
            LineDecoder decoder(InvalidInput::Replace);
            StringSink sink;
            OutputBuffer output(sink);
            for (const std::string& line : lines) writer->Write(grouper.Group(*decoder.Decode(line)), output);
            output.Flush();
            EXPECT_EQ(Faded(settings, lines), sink.text)
                << static_cast<int>(c.format) << " " << ::testing::PrintToString(c.options) << " clusters "
                << (grouping == Grouping::Clusters);
        }
    }
}

}  // namespace
}  // namespace hue

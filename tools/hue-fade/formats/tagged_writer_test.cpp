// HTML and BBCode: every group in its colour and raise, runs as long as they can be, text escaped.
#include <gtest/gtest.h>

#include <regex>

#include "tools/hue-fade/formats/writer_test_support.h"

namespace hue {
namespace {

using test::Faded;
using test::kLengths;
using test::MixedLine;

TEST(TaggedWriter, WorkedExamples) {
    struct Case {
        OutputFormat format;
        TextStyle style;
        bool wavy;
        std::string text, out;
    };
    const Case cases[] = {
        {OutputFormat::Html, TextStyle::Bold, false, "Hello",
         "<b><span style=\"color:#808000\">H</span><span style=\"color:#00FF00\">e</span>"
         "<span style=\"color:#0000FF\">l</span><span style=\"color:#FFFFFF\">l</span>"
         "<span style=\"color:#000000\">o</span></b>\n"},
        {OutputFormat::Html, TextStyle::None, true, "Hello",
         "<span style=\"color:#808000\"><sup>H</sup></span><span style=\"color:#00FF00\">e</span>"
         "<span style=\"color:#0000FF\"><sub>l</sub></span><span style=\"color:#FFFFFF\">l</span>"
         "<span style=\"color:#000000\"><sup>o</sup></span>\n"},
        {OutputFormat::Html, TextStyle::None, false, "", "\n"},
        {OutputFormat::BbCode, TextStyle::Italic, false, "Hello",
         "[i][color=#808000]H[/color][color=#00FF00]e[/color][color=#0000FF]l[/color]"
         "[color=#FFFFFF]l[/color][color=#000000]o[/color][/i]\n"},
        {OutputFormat::BbCode, TextStyle::None, true, "Hel",
         "[color=#00FF00][sup]H[/sup][/color][color=#0000FF]e[/color][color=#FFFFFF][sub]l[/sub][/color]\n"},
        {OutputFormat::BbCode, TextStyle::Strike, false, "", "[s][/s]\n"},
    };
    for (const Case& c : cases) {
        FadeSettings settings;
        settings.ramp.colours = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000};
        settings.format.format = c.format;
        settings.format.style = c.style;
        settings.format.wavy = c.wavy;
        EXPECT_EQ(Faded(settings, c.text), c.out) << c.text;
    }
}

TEST(TaggedWriter, HtmlEscapesItsOwnCharactersAndShowsControls) {
    FadeSettings settings;
    settings.ramp.colours = {0x0A141E, 0x0A141E};
    settings.format.format = OutputFormat::Html;
    // Long enough that the escapes meet the copy of many characters at once.
    const std::string text = "<&> \"a\"\x1b\x7f" + std::string(40, 'x') + "<&>";
    EXPECT_EQ(Faded(settings, text), "<span style=\"color:#1E140A\">&lt;&amp;&gt; \"a\"^[^?" +
                                         std::string(40, 'x') + "&lt;&amp;&gt;</span>\n");
    settings.format.format = OutputFormat::BbCode;
    EXPECT_EQ(Faded(settings, "[b]<&>"), "[color=#1E140A][b]<&>[/color]\n");
}

// The runs of a line of HTML or BBCode, its text with the HTML entities undone.
std::vector<test::ReadRun> ReadRuns(OutputFormat format, const std::string& line) {
    const bool html = format == OutputFormat::Html;
    const std::regex run(html
                             ? R"re(<span style="color:#([0-9A-F]{6})">(<su[pb]>)?(.*?)(</su[pb]>)?</span>)re"
                             : R"(\[color=#([0-9A-F]{6})\](\[su[pb]\])?(.*?)(\[/su[pb]\])?\[/color\])");
    std::vector<test::ReadRun> runs;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), run); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[3];
        if (html) {
            text = std::regex_replace(text, std::regex("&lt;"), "<");
            text = std::regex_replace(text, std::regex("&gt;"), ">");
            text = std::regex_replace(text, std::regex("&amp;"), "&");
        }
        const std::string raise = (*it)[2];
        runs.push_back({(*it)[1], text, raise.empty() ? 0 : raise.find("sup") != std::string::npos ? 1 : -1});
    }
    return runs;
}

TEST(TaggedWriter, EveryGroupInItsColourAndRaiseAtEveryLength) {
    for (const OutputFormat format : {OutputFormat::Html, OutputFormat::BbCode}) {
        for (const bool wavy : {false, true}) {
            for (const Grouping grouping : {Grouping::CodePoints, Grouping::Clusters}) {
                FadeSettings settings;
                settings.ramp.colours = {0xFF0000, 0x00FF00, 0x0000FF};
                settings.format.format = format;
                settings.format.wavy = wavy;
                settings.grouping = grouping;
                for (const std::size_t length : kLengths) {
                    SCOPED_TRACE(testing::Message()
                                 << "html " << (format == OutputFormat::Html) << ", wavy " << wavy
                                 << ", clusters " << (grouping == Grouping::Clusters) << ", length "
                                 << length);
                    const Text text = *DecodeUtf8(MixedLine(length));
                    EXPECT_TRUE(test::RunsFollowTheRamp(ReadRuns(format, Faded(settings, EncodeUtf8(text))),
                                                        text, settings));
                }
            }
        }
    }
}

}  // namespace
}  // namespace hue

// HTML and BBCode: every group in its colour and raise, runs as long as they can be, text escaped.
#include <gtest/gtest.h>

#include <regex>

#include "fade/span_fade.h"
#include "tools/hue-fade/formats/writer_test_support.h"
#include "tools/hue-fade/text/grapheme_clusters.h"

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
        settings.format = {c.format, c.style, c.wavy, {}};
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

struct TaggedRun {
    std::string hex;
    int raise;
    std::string text;
};

// The runs of a line of HTML or BBCode, its text with the HTML entities undone.
std::vector<TaggedRun> ReadRuns(OutputFormat format, const std::string& line) {
    const bool html = format == OutputFormat::Html;
    const std::regex run(html
                             ? R"re(<span style="color:#([0-9A-F]{6})">(<su[pb]>)?(.*?)(</su[pb]>)?</span>)re"
                             : R"(\[color=#([0-9A-F]{6})\](\[su[pb]\])?(.*?)(\[/su[pb]\])?\[/color\])");
    std::vector<TaggedRun> runs;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), run); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[3];
        if (html) {
            text = std::regex_replace(text, std::regex("&lt;"), "<");
            text = std::regex_replace(text, std::regex("&gt;"), ">");
            text = std::regex_replace(text, std::regex("&amp;"), "&");
        }
        const std::string raise = (*it)[2];
        runs.push_back({(*it)[1], raise.empty() ? 0 : raise.find("sup") != std::string::npos ? 1 : -1, text});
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
                    std::vector<std::size_t> ends;
                    if (grouping == Grouping::Clusters) {
                        FindGraphemeClusters(text, ends);
                    } else {
                        for (std::size_t i = 1; i <= text.size(); ++i) ends.push_back(i);
                    }
                    const std::vector<std::string> colours = test::RampHex(settings, ends.size());
                    const std::string faded = Faded(settings, EncodeUtf8(text));
                    const std::vector<TaggedRun> runs = ReadRuns(format, faded);
                    std::size_t group = 0, start = 0;
                    for (std::size_t r = 0; r < runs.size(); ++r) {
                        if (r > 0) {
                            ASSERT_TRUE(runs[r].hex != runs[r - 1].hex || runs[r].raise != runs[r - 1].raise)
                                << "run " << r << " could have gone on";
                        }
                        const Text runText = *DecodeUtf8(runs[r].text);
                        ASSERT_FALSE(runText.empty());
                        const std::size_t end = start + runText.size();
                        for (; start < end; ++group) {
                            ASSERT_LT(group, ends.size());
                            ASSERT_EQ(runs[r].hex, colours[group]) << "group " << group;
                            ASSERT_EQ(runs[r].raise, wavy ? WaveRaise(WaveCounterAt(group + 1)) : 0);
                            start = ends[group];
                        }
                        ASSERT_EQ(start, end) << "run " << r << " ends inside a group";
                    }
                    EXPECT_EQ(group, ends.size());
                    std::string back;
                    for (const TaggedRun& run : runs) back += run.text;
                    EXPECT_EQ(back, EncodeUtf8(text));
                }
            }
        }
    }
}

}  // namespace
}  // namespace hue

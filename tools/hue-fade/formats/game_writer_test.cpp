// The Minecraft forms: a colour code before every run of one colour, the text escaped as each form
// needs, at every length and grouping.
#include <gtest/gtest.h>

#include <regex>

#include "tools/hue-fade/formats/writer_test_support.h"

namespace hue {
namespace {

using test::Faded;
using test::kLengths;
using test::MixedLine;

TEST(GameWriter, WorkedExamples) {
    struct Case {
        OutputFormat format;
        TextStyle style;
        std::string text, out;
    };
    const Case cases[] = {
        {OutputFormat::Json, TextStyle::Bold, "ab\"\\",
         "[{\"text\":\"a\",\"color\":\"#BF0040\",\"bold\":true},{\"text\":\"b\",\"color\":\"#800080\","
         "\"bold\":true},"
         "{\"text\":\"\\\"\",\"color\":\"#4000BF\",\"bold\":true},{\"text\":\"\\\\\",\"color\":\"#0000FF\","
         "\"bold\":"
         "true}]\n"},
        {OutputFormat::Json, TextStyle::Underline, "", "[\"\"]\n"},
        {OutputFormat::Json, TextStyle::None, "a\tb\x1f",
         "[{\"text\":\"a\",\"color\":\"#BF0040\"},{\"text\":\"\\u0009\",\"color\":\"#800080\"},"
         "{\"text\":\"b\",\"color\":\"#4000BF\"},{\"text\":\"\\u001f\",\"color\":\"#0000FF\"}]\n"},
        {OutputFormat::MiniMessage, TextStyle::Strike, "<\\x", "<st><#AA0055>\\<<#5500AA>\\\\<#0000FF>x\n"},
        {OutputFormat::Legacy, TextStyle::Italic, "a&b", "&#AA0055&oa&#5500AA&o&&#0000FF&ob\n"},
        {OutputFormat::Legacy, TextStyle::None, "", "\n"},
    };
    for (const Case& c : cases) {
        FadeSettings settings;
        settings.ramp.colours = {0x0000FF, 0xFF0000};  // red, blue
        settings.format = {c.format, c.style, false, {}};
        EXPECT_EQ(Faded(settings, c.text), c.out) << c.text;
    }
}

std::string Unescaped(OutputFormat format, const std::string& text) {
    if (format == OutputFormat::Legacy) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
        } else if (format == OutputFormat::Json && text[i + 1] == 'u') {
            out += static_cast<char>(std::stoi(text.substr(i + 2, 4), nullptr, 16));
            i += 5;
        } else {
            out += text[++i];
        }
    }
    return out;
}

// The runs of a line in one of the forms, their text unescaped.
std::vector<test::ReadRun> ReadRuns(OutputFormat format, const std::string& line) {
    static const std::regex kJson(R"re(\{"text":"((?:[^"\\]|\\.)*)","color":"#([0-9A-F]{6})"\})re");
    static const std::regex kMiniMessage(R"(<#([0-9A-F]{6})>((?:[^<\\]|\\.)*))");
    static const std::regex kLegacy(R"(&#([0-9A-F]{6})((?:[^&]|&(?!#[0-9A-F]{6}))*))");
    const std::regex& run = format == OutputFormat::Json          ? kJson
                            : format == OutputFormat::MiniMessage ? kMiniMessage
                                                                  : kLegacy;
    const int hex = format == OutputFormat::Json ? 2 : 1;
    std::vector<test::ReadRun> runs;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), run); it != std::sregex_iterator(); ++it)
        runs.push_back({(*it)[hex], Unescaped(format, (*it)[3 - hex])});
    return runs;
}

TEST(GameWriter, EveryGroupInItsColourAndRunsAsLongAsTheyCanBe) {
    for (const OutputFormat format : {OutputFormat::Json, OutputFormat::MiniMessage, OutputFormat::Legacy}) {
        for (const Grouping grouping : {Grouping::CodePoints, Grouping::Clusters}) {
            // A fast fade over few colours, so runs are short in short lines and long in long ones.
            FadeSettings settings;
            settings.ramp.colours = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080};
            settings.ramp.space = MixingSpace::Oklab;
            settings.format.format = format;
            settings.grouping = grouping;
            for (const std::size_t length : kLengths) {
                SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(format) << ", clusters "
                                                << (grouping == Grouping::Clusters) << ", length " << length);
                const Text text = *DecodeUtf8(MixedLine(length));
                std::string faded = Faded(settings, EncodeUtf8(text));
                ASSERT_EQ(faded.back(), '\n');
                faded.pop_back();
                EXPECT_TRUE(test::RunsFollowTheRamp(ReadRuns(format, faded), text, settings));
            }
        }
    }
}

}  // namespace
}  // namespace hue

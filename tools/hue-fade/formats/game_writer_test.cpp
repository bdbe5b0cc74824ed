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
        // A style is set once, on a parent of no text.
        {OutputFormat::Json, TextStyle::Bold, "ab\"\\",
         "[{\"text\":\"\",\"bold\":true},{\"text\":\"a\",\"color\":\"#BF0040\"},{\"text\":\"b\",\"color\":\"#"
         "800080\"},"
         "{\"text\":\"\\\"\",\"color\":\"#4000BF\"},{\"text\":\"\\\\\",\"color\":\"#0000FF\"}]\n"},
        {OutputFormat::Json, TextStyle::Underline, "", "[{\"text\":\"\",\"underlined\":true}]\n"},
        {OutputFormat::Json, TextStyle::None, "", "[\"\"]\n"},
        {OutputFormat::Json, TextStyle::None, "a\tb\x1f",
         "[{\"text\":\"a\",\"color\":\"#BF0040\"},{\"text\":\"\\u0009\",\"color\":\"#800080\"},"
         "{\"text\":\"b\",\"color\":\"#4000BF\"},{\"text\":\"\\u001f\",\"color\":\"#0000FF\"}]\n"},
        {OutputFormat::MiniMessage, TextStyle::Strike, "<\\x", "<st><#AA0055>\\<<#5500AA>\\\\<#0000FF>x\n"},
        {OutputFormat::Legacy, TextStyle::Italic, "a&b", "&#AA0055&oa&#5500AA&o&&#0000FF&ob\n"},
        {OutputFormat::Legacy, TextStyle::None, "", "\n"},
        {OutputFormat::Bukkit, TextStyle::Bold, "ab", "&x&8&0&0&0&8&0&la&x&0&0&0&0&f&f&lb\n"},
        {OutputFormat::Bukkit, TextStyle::None, "a&b", "&x&a&a&0&0&5&5a&x&5&5&0&0&a&a&&x&0&0&0&0&f&fb\n"},
    };
    for (const Case& c : cases) {
        FadeSettings settings;
        settings.ramp.colours = {0x0000FF, 0xFF0000};  // red, blue
        settings.format.format = c.format;
        settings.format.style = c.style;
        EXPECT_EQ(Faded(settings, c.text), c.out) << c.text;
    }
}

TEST(GameWriter, TheCodeCharacterIsEitherAmpersandOrSection) {
    const std::string s = "\xC2\xA7";  // the section sign
    FadeSettings settings;
    settings.ramp.colours = {0x0000FF, 0xFF0000};
    settings.ramp.kind = RampKind::MiniMessage;
    settings.format.codeCharacter = s;
    settings.format.style = TextStyle::Italic;
    settings.format.format = OutputFormat::Legacy;
    EXPECT_EQ(Faded(settings, "ab"), s + "#FF0000" + s + "oa" + s + "#0000FF" + s + "ob\n");
    settings.format.format = OutputFormat::Bukkit;
    EXPECT_EQ(Faded(settings, "a"),
              s + "x" + s + "f" + s + "f" + s + "0" + s + "0" + s + "0" + s + "0" + s + "oa\n");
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
    static const std::regex kBukkit(
        R"(&x&([0-9a-f])&([0-9a-f])&([0-9a-f])&([0-9a-f])&([0-9a-f])&([0-9a-f])((?:[^&]|&(?!x&))*))");
    static const std::regex kLegacy(R"(&#([0-9A-F]{6})((?:[^&]|&(?!#[0-9A-F]{6}))*))");
    const std::regex& run = format == OutputFormat::Json          ? kJson
                            : format == OutputFormat::MiniMessage ? kMiniMessage
                                                                  : kLegacy;
    std::vector<test::ReadRun> runs;
    if (format == OutputFormat::Bukkit) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kBukkit); it != std::sregex_iterator();
             ++it) {
            std::string hex;
            for (int k = 1; k <= 6; ++k) hex += static_cast<char>(std::toupper((*it)[k].str()[0]));
            runs.push_back({hex, (*it)[7]});
        }
        return runs;
    }
    const int hex = format == OutputFormat::Json ? 2 : 1;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), run); it != std::sregex_iterator(); ++it)
        runs.push_back({(*it)[hex], Unescaped(format, (*it)[3 - hex])});
    return runs;
}

TEST(GameWriter, EveryGroupInItsColourAndRunsAsLongAsTheyCanBe) {
    for (const OutputFormat format :
         {OutputFormat::Json, OutputFormat::MiniMessage, OutputFormat::Legacy, OutputFormat::Bukkit}) {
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

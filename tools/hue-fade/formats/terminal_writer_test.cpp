// The terminal's form: escapes where the colour changes at each depth, nothing but the text without
// colour, and a wavy line on three rows whose columns stay in line.
#include <gtest/gtest.h>

#include <regex>

#include "tools/hue-fade/formats/writer_test_support.h"

namespace hue {
namespace {

using test::Faded;
using test::kLengths;
using test::MixedLine;

FadeSettings Terminal(bool coloured, TerminalDepth depth, bool wavy = false,
                      TextStyle style = TextStyle::None) {
    FadeSettings settings;
    settings.ramp.colours = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000};
    settings.format.format = OutputFormat::Ansi;
    settings.format.style = style;
    settings.format.wavy = wavy;
    settings.format.terminal = {coloured, depth};
    return settings;
}

TEST(TerminalWriter, WorkedExamples) {
    struct Case {
        FadeSettings settings;
        std::string text, out;
    };
    const Case cases[] = {
        {Terminal(true, TerminalDepth::TrueColour, false, TextStyle::Strike), "Hi",
         "\x1b[0;9;38;2;0;255;0mH\x1b[0;9;38;2;0;0;255mi\x1b[0m\n"},
        {Terminal(true, TerminalDepth::Palette256), "Hi", "\x1b[0;38;5;46mH\x1b[0;38;5;21mi\x1b[0m\n"},
        {Terminal(true, TerminalDepth::Palette16, false, TextStyle::Bold), "Hi",
         "\x1b[0;1;92mH\x1b[0;1;34mi\x1b[0m\n"},
        {Terminal(true, TerminalDepth::TrueColour), "", "\n"},
        {Terminal(false, TerminalDepth::TrueColour), "a\x1b\tb\x7f\xC2\x85", "a^[\tb^?M-^E\n"},
        // A wavy line's rows: raised, on the line, lowered; a blank as wide as each group elsewhere.
        {Terminal(false, TerminalDepth::TrueColour, true), "Hello", "H   o\n e l\n  l\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Faded(c.settings, c.text), c.out) << c.text;
}

// A flag is drawn two columns wide, so the rows after it stay in line.
TEST(TerminalWriter, WavyRowsStayInLineAfterAFlag) {
    FadeSettings settings = Terminal(false, TerminalDepth::TrueColour, true);
    settings.grouping = Grouping::Clusters;
    EXPECT_EQ(Faded(settings,
                    "AB\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"
                    "CDEFG"),
              "A    D\n B  C E G\n  \xF0\x9F\x87\xA9\xF0\x9F\x87\xAA   F\n");
}

// Underline and strike would mark the blanks, so the colour is reset before them.
TEST(TerminalWriter, StyledWavyRowsLeaveTheBlanksUnmarked) {
    EXPECT_EQ(Faded(Terminal(true, TerminalDepth::Palette16, true, TextStyle::Underline), "abcde"),
              "\x1b[0;4;33ma\x1b[0m   \x1b[0;4;30me\x1b[0m\n"
              " \x1b[0;4;92mb\x1b[0m \x1b[0;4;97md\x1b[0m\n"
              "  \x1b[0;4;34mc\x1b[0m\n");
}

TEST(TerminalWriter, EveryGroupInItsColourAtEveryLength) {
    static const std::regex kRun("\x1b\\[0;38;2;(\\d+);(\\d+);(\\d+)m([^\x1b]*)");
    for (const Grouping grouping : {Grouping::CodePoints, Grouping::Clusters}) {
        FadeSettings settings = Terminal(true, TerminalDepth::TrueColour);
        settings.ramp.colours = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080};
        settings.grouping = grouping;
        for (const std::size_t length : kLengths) {
            SCOPED_TRACE(testing::Message()
                         << "clusters " << (grouping == Grouping::Clusters) << ", length " << length);
            const Text text = *DecodeUtf8(MixedLine(length));
            const std::string faded = Faded(settings, EncodeUtf8(text));
            ASSERT_EQ(faded.substr(faded.size() - (length > 0 ? 5 : 1)), length > 0 ? "\x1b[0m\n" : "\n");
            std::vector<test::ReadRun> runs;
            for (auto it = std::sregex_iterator(faded.begin(), faded.end(), kRun);
                 it != std::sregex_iterator(); ++it) {
                char hex[7];
                std::snprintf(hex, sizeof hex, "%02X%02X%02X", std::stoi((*it)[1]), std::stoi((*it)[2]),
                              std::stoi((*it)[3]));
                runs.push_back({hex, (*it)[4]});
            }
            EXPECT_TRUE(test::RunsFollowTheRamp(runs, text, settings));
        }
    }
}

}  // namespace
}  // namespace hue

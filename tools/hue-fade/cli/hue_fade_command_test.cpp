// Runs the real hue-fade executable and checks what it prints and how it exits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "fade/announcement.h"
#include "fade/five_colour_fade.h"
#include "fade/utf8.h"
#include "tests/common/whole_file.h"
#include "tests/unit/worked_example.h"

namespace {

struct Outcome {
    std::string out;
    std::string err;
    int status;
};

std::string Quote(const std::string& argument) {
    std::string quoted(1, '\'');
    for (char c : argument) {
        if (c == '\'') {
            quoted.append("'\\''");
        } else {
            quoted.push_back(c);
        }
    }
    quoted.push_back('\'');
    return quoted;
}

// How standard input comes: as a file, which hue-fade maps when it is large, or through a pipe, which
// it reads a read at a time.
enum class Feed { File, Pipe };

// Runs hue-fade in a fresh folder that holds `files`, with `input` on standard input.
Outcome RunHueFade(const std::vector<std::string>& arguments, const std::string& input = "",
                   const std::map<std::string, std::string>& files = {}, Feed feed = Feed::File) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("hue-fade-test-" + std::to_string(getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    for (const auto& [name, contents] : files) std::ofstream(dir / name, std::ios::binary) << contents;
    std::string command =
        "cd " + Quote(dir.string()) + " && " + (feed == Feed::Pipe ? "cat in | " : "") + Quote(HUE_FADE_PATH);
    for (const auto& argument : arguments) command.append(" ").append(Quote(argument));
    command.append(feed == Feed::Pipe ? " >out 2>err" : " <in >out 2>err");
    const int raw = std::system(command.c_str());
    Outcome outcome{hue::test::ReadWholeFile(dir / "out"), hue::test::ReadWholeFile(dir / "err"),
                    WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    std::filesystem::remove_all(dir);
    return outcome;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::string kHelloDefault(hue::test::kHelloWorldFaded);

const std::string kRgbwk = "FF0000,00FF00,0000FF,FFFFFF,000000";
const std::string kSixteen =
    "000000,111111,222222,333333,444444,555555,666666,777777,888888,999999,AAAAAA,BBBBBB,CCCCCC,DDDDDD,"
    "EEEEEE,FFFFFF";
const std::string kSeventeen = kSixteen + ",FFFFFF";
const hue::Palette kRgbwkPalette = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000};

TEST(HueFadeCommand, WorkedExamplesComeOutToTheCharacter) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const Case cases[] = {
        {{"--style", "bold", std::string(hue::test::kHelloWorld)}, "<b>" + kHelloDefault + "\n"},
        {{"Hello", "world"}, kHelloDefault + "\n"},
        {{"--colours", "FF0000,#00ff00,0000FF,ffffff,000000", "Hello"},
         "<Font Color=#808000>H<Font Color=#00FF00>e<Font Color=#0000FF>l<Font Color=#FFFFFF>l"
         "<Font Color=#000000>o\n"},
        {{"--colours=" + kRgbwk, "--wavy", "Hello"},
         "<Font Color=#808000><sup>H<Font Color=#00FF00></sup>e<Font Color=#0000FF><sub>l"
         "<Font Color=#FFFFFF></sub>l<Font Color=#000000><sup>o\n"},
        {{"--announce", "Test"},
         "<Font Color=#800080>T<Font Color=#FF0000>e<Font Color=#800080>s<Font Color=#0000FF>t\n"},
        {{"--announce", "\xE2\x80\xA2"}, "<Font Color=#0000FF>\xE2\x80\xA2\n"},
        {{"--style", "underline", ""}, "<u>\n"},
        {{"--style", "none", "--", "-x"}, "<Font Color=#00FF00>-<Font Color=#0000FF>x\n"},
        {{"--format", "html", "--style", "bold", "--colours", kRgbwk, "Hello"},
         "<b><span style=\"color:#808000\">H</span><span style=\"color:#00FF00\">e</span>"
         "<span style=\"color:#0000FF\">l</span><span style=\"color:#FFFFFF\">l</span>"
         "<span style=\"color:#000000\">o</span></b>\n"},
        {{"--format=html", "--wavy", "--colours", kRgbwk, "Hello"},
         "<span style=\"color:#808000\"><sup>H</sup></span><span style=\"color:#00FF00\">e</span>"
         "<span style=\"color:#0000FF\"><sub>l</sub></span><span style=\"color:#FFFFFF\">l</span>"
         "<span style=\"color:#000000\"><sup>o</sup></span>\n"},
        {{"--format", "html", "--colours", "0A141E,0A141E,0A141E,0A141E,0A141E", "<&> \"a\""},
         "<span style=\"color:#0A141E\">&lt;&amp;&gt; \"a\"</span>\n"},
        {{"--format", "bbcode", "--style", "italic", "--colours", kRgbwk, "Hello"},
         "[i][color=#808000]H[/color][color=#00FF00]e[/color][color=#0000FF]l[/color]"
         "[color=#FFFFFF]l[/color][color=#000000]o[/color][/i]\n"},
        {{"--format", "bbcode", "--wavy", "--colours", kRgbwk, "Hel"},
         "[color=#00FF00][sup]H[/sup][/color][color=#0000FF]e[/color][color=#FFFFFF][sub]l[/sub][/color]\n"},
        {{"--format", "bbcode", "--colours", "0A141E,0A141E,0A141E,0A141E,0A141E", "[b]"},
         "[color=#0A141E][b][/color]\n"},
        {{"--format", "ansi", "--style", "strike", "--colours", kRgbwk, "Hi"},
         "\x1b[0;9;38;2;0;255;0mH\x1b[0;9;38;2;0;0;255mi\x1b[0m\n"},
        // Two colours: one slice from the first to the second.
        {{"--colours", "FF0000,0000FF", "Hello"},
         "<Font Color=#CC0033>H<Font Color=#990066>e<Font Color=#660099>l<Font Color=#3300CC>l"
         "<Font Color=#0000FF>o\n"},
        {{"--colours", "FF0000,0000FF", "--space", "oklab", "Hello"},
         "<Font Color=#D14460>H<Font Color=#A3528E>e<Font Color=#7551B6>l<Font Color=#4441DB>l"
         "<Font Color=#0000FF>o\n"},
        {{"--colours", "FF0000,00FF00,0000FF", "--wavy", "abc"},
         "<Font Color=#808000><sup>a<Font Color=#00FF00></sup>b<Font Color=#0000FF><sub>c\n"},
        {{"--format", "json", "--ramp", "chat", "--style", "bold", "--colours", "FF0000,0000FF", "ab\"\\"},
         "[{\"text\":\"\",\"bold\":true},{\"text\":\"a\",\"color\":\"#BF0040\"},"
         "{\"text\":\"b\",\"color\":\"#800080\"},{\"text\":\"\\\"\",\"color\":\"#4000BF\"},"
         "{\"text\":\"\\\\\",\"color\":\"#0000FF\"}]\n"},
        {{"--format", "json", "--colours", "0A141E,0A141E", "a\tb"},
         "[{\"text\":\"a\\u0009b\",\"color\":\"#0A141E\"}]\n"},
        {{"--format", "json", "--style", "underline", ""}, "[{\"text\":\"\",\"underlined\":true}]\n"},
        {{"--format", "minimessage", "--ramp=chat", "--style", "strike", "--colours", "FF0000,0000FF",
          "<\\x"},
         "<st><#AA0055>\\<<#5500AA>\\\\<#0000FF>x\n"},
        {{"--format", "minimessage", "--colours", "0A141E,0A141E", "</b>"}, "<#0A141E>\\</b>\n"},
        {{"--format", "legacy", "--ramp", "chat", "--style", "italic", "--colours", "FF0000,0000FF", "a&b"},
         "&#AA0055&oa&#5500AA&o&&#0000FF&ob\n"},
        // The game formats start on the first colour and end on the last, as their servers' gradients do.
        {{"--format", "minimessage", "--colours", "FF0000,FFA500,FFFF00,00FF00,0000FF", "AB"},
         "<#FF0000>A<#0000FF>B\n"},
        {{"--format", "legacy", "--style", "italic", "--colours", "FF0000,0000FF", "a&b"},
         "&#FF0000&oa&#800080&o&&#0000FF&ob\n"},
        {{"--format", "minimessage", "--phase", "-0.5", "--colours", "FF0000,0000FF", "abc"},
         "<#800080>a<#FF0000>b<#800080>c\n"},
        {{"--format", "minimessage", "--phase=-0.5", "--colours", "FF0000,0000FF", "abc"},
         "<#800080>a<#FF0000>b<#800080>c\n"},
        {{"--format", "bukkit", "--code-char", "\xC2\xA7", "--colours", "FF0000,0000FF", "ab"},
         "\xC2\xA7x\xC2\xA7"
         "f\xC2\xA7"
         "f\xC2\xA7"
         "0\xC2\xA7"
         "0\xC2\xA7"
         "0\xC2\xA7"
         "0a\xC2\xA7x\xC2\xA7"
         "0\xC2\xA7"
         "0\xC2\xA7"
         "0\xC2\xA7"
         "0\xC2\xA7"
         "f\xC2\xA7"
         "fb\n"},
        {{"--format", "template", "--template", "<##{hex}>{text}", "--colours", "FF0000,0000FF", "ab"},
         "<##ff0000>a<##0000ff>b\n"},
        {{"--format", "minimessage", "--compact", "--style", "bold", "--colours", "FF0000,0000FF", "a<b"},
         "<b><gradient:#FF0000:#0000FF>a\\<b</gradient></b>\n"},
        {{"--format", "minimessage", "--compact", "--phase", "0.25", "--colours", "FF0000,0000FF", "ab"},
         "<gradient:#FF0000:#0000FF:0.25>ab</gradient>\n"},
        // TEXT with newlines is faded line by line; a byte order mark before it is dropped.
        {{"--format", "minimessage", "--colours", "FF0000,0000FF",
          "\xEF\xBB\xBF"
          "ab\ncd"},
         "<#FF0000>a<#0000FF>b\n<#FF0000>c<#0000FF>d\n"},
        {{"--format", "legacy", "--colours", "0A141E,0A141E", "ab"}, "&#0A141Eab\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Outcome outcome = RunHueFade(c.arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(HueFadeCommand, FadesEveryLineOfStandardInput) {
    const Outcome outcome = RunHueFade({"--style", "italic"}, "Hello world\r\n\nab");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "<i>" + kHelloDefault + "\n<i>\n<i><Font Color=#00FF00>a<Font Color=#0000FF>b\n");
}

// Standard input and TEXT are cut into the same lines: a carriage return ends a line only before its
// newline, and a newline at the end ends the last line, with no empty line after it.
TEST(HueFadeCommand, CutsTextAndInputIntoTheSameLines) {
    struct Case {
        std::string text, out;
    };
    const Case cases[] = {
        {"ab\r\ncd\r", "&#0A141Eab\n&#0A141Ecd\r\n"},
        {"a\n", "&#0A141Ea\n"},
        {"a\n\n", "&#0A141Ea\n\n"},
        {"\n", "\n"},
        {"\r", "&#0A141E\r\n"},
    };
    const std::vector<std::string> options = {"--format", "legacy", "--colours", "0A141E,0A141E"};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        std::vector<std::string> withText = options;
        withText.push_back(c.text);
        EXPECT_EQ(RunHueFade(withText).out, c.out);
        EXPECT_EQ(RunHueFade(options, c.text).out, c.out);
    }
}

// A byte order mark before an input is no part of its text: not even an empty line of its own.
TEST(HueFadeCommand, DropsAByteOrderMarkBeforeEachInput) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::vector<std::string> options = {"--format", "legacy", "--colours", "0A141E,0A141E"};
    const std::map<std::string, std::string> files = {
        {"a", mark + "ab\ncd"}, {"b", mark}, {"c", mark + "\n"}};
    for (const auto& [inputs, out] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"a", "a"}, "&#0A141Eab\n&#0A141Ecd\n&#0A141Eab\n&#0A141Ecd\n"},
             {{"b"}, ""},
             {{"c", "b", "c"}, "\n\n"},
         }) {
        std::vector<std::string> arguments = options;
        for (const std::string& input : inputs) arguments.insert(arguments.end(), {"--input", input});
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const Outcome outcome = RunHueFade(arguments, "", files);
        EXPECT_EQ(outcome.out, out);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
    }
    EXPECT_EQ(RunHueFade(options, mark).out, "");
}

TEST(HueFadeCommand, CountsCodePoints) {
    const Outcome outcome = RunHueFade({"\xF0\x9F\x98\x80\xC3\xA9"});
    EXPECT_EQ(outcome.out, "<Font Color=#00FF00>\xF0\x9F\x98\x80<Font Color=#0000FF>\xC3\xA9\n");
}

// The chat markup is the engine's own, byte for byte, however long the line and whatever it holds.
TEST(HueFadeCommand, ChatMarkupIsTheEnginesFade) {
    std::vector<std::string> texts = {
        "a", "ab", "abc", "Hello world", "\xF0\x9F\x98\x80 \xC3\xA9t\xC3\xA9 <&>", std::string(56, 'x'),
        std::string(40000, 'y'),
        // Lengths again, around the longest whose colours are kept.
        "cd", std::string(56, 'z'), std::string(256, 'p'), std::string(257, 'q'), std::string(258, 'r'),
        std::string(257, 's'), "ef"};
    std::string input;
    for (const auto& text : texts) input += text + "\n";
    for (const bool wavy : {false, true}) {
        std::vector<std::string> arguments = {"--colours", "000000,1F0000,0A0B0C,FFFFFF,123456"};
        if (wavy) arguments.push_back("--wavy");
        const Outcome outcome = RunHueFade(arguments, input);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        const std::vector<std::string> lines = Lines(outcome.out);
        ASSERT_EQ(lines.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const hue::Palette palette = {0x000000, 0x00001F, 0x0C0B0A, 0xFFFFFF, 0x563412};
            EXPECT_EQ(lines[i], hue::FadeFiveColours(palette, *hue::DecodeUtf8(texts[i]), wavy))
                << "line " << i + 1 << (wavy ? " wavy" : "");
        }
    }
}

TEST(HueFadeCommand, BadCommandLinesAreRefusedWithOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string errorMentions;
    };
    const Case cases[] = {
        {{"--shout", "x"}, "unknown option '--shout'"},
        {{"--colours", "FF0000", "x"}, "2 to 16 colours, got 1"},
        {{"--colours", "0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F,0", "x"}, "'0' is not six hex digits"},
        {{"--colours", std::string("000000") + std::string(16, 'x'), "x"}, "is not six hex digits"},
        {{"--colours", kSeventeen, "x"}, "2 to 16 colours, got 17"},
        {{"--colours", "", "x"}, "colour '' is not six hex digits"},
        {{"--space", "hsv", "x"}, "unknown space 'hsv'"},
        {{"--announce", "--space", "oklab", "x"}, "--announce takes no"},
        {{"--format", "json", "--wavy", "x"}, "json format cannot raise letters"},
        {{"--format", "minimessage", "--wavy", "x"}, "minimessage format cannot raise letters"},
        {{"--wavy", "--format=legacy", "x"}, "legacy format cannot raise letters"},
        {{"--format", "bukkit", "--wavy", "x"}, "bukkit format cannot raise letters"},
        {{"--format", "template", "--template", "{text}", "--wavy", "x"},
         "template format cannot raise letters"},
        {{"--preview", "--color=sometimes", "x"}, "unknown --color 'sometimes'"},
        {{"--preview", "--depth", "8", "x"}, "unknown --depth '8'"},
        {{"--colours", "FF0000,00FF0,0000FF,FFFFFF,000000", "x"}, "'00FF0' is not six hex digits"},
        {{"--colours", "FF0000,00FG00,0000FF,FFFFFF,000000", "x"}, "'00FG00' is not six hex digits"},
        {{"--colours"}, "--colours needs a value"},
        {{"--style", "loud", "x"}, "unknown style 'loud'"},
        {{"--announce", "--wavy", "x"}, "--announce takes no"},
        {{"--announce", "--style", "bold", "x"}, "--announce takes no"},
        {{"--format", "rtf", "x"}, "unknown format 'rtf'"},
        {{"--format"}, "--format needs a value"},
        {{"--preview", "--format", "html", "x"}, "--preview writes the ansi format"},
        {{"--invalid=skip", "x"}, "unknown --invalid 'skip'"},
        {{"--input"}, "--input needs a file name"},
        {{"--input", "-", "x"}, "give TEXT or --input, not both"},
        {{"\xC3"}, "TEXT is not valid UTF-8"},
        {{"--colour", "FF0000,0000FF", "Nick"},
         "unknown --colour 'FF0000,0000FF' (auto, always or never); did you mean --colours?"},
        {{"--preview", "--colour"}, "--colour needs a value"},
        {{"--color=never", "x"}, "--color and --depth are the preview's"},
        {{"--format", "ansi", "--depth", "16", "x"}, "--color and --depth are the preview's"},
        {{"--ramp", "sine", "x"}, "unknown ramp 'sine'"},
        {{"--ramp", "minimessage", "--phase", "1.5", "x"}, "--phase takes a number from -1 to 1, not '1.5'"},
        {{"--ramp", "minimessage", "--phase", "nan", "x"}, "--phase takes a number from -1 to 1"},
        {{"--phase", "0.5", "x"}, "--phase shifts MiniMessage's ramp"},
        {{"--format", "json", "--ramp", "chat", "--phase", "0.5", "x"}, "--phase shifts MiniMessage's ramp"},
        {{"--format", "json", "--step", "0", "x"}, "--step takes a whole number from 1 up, not '0'"},
        {{"--format", "json", "--max-length", "12x", "x"}, "--max-length takes a whole number from 1 up"},
        {{"--step", "2", "x"}, "the chat format gives every character its own tag: leave out --step\n"},
        {{"--max-length", "80", "x"},
         "the chat format gives every character its own tag: leave out --max-length\n"},
        {{"--max-length", "80", "--step", "2", "x"}, "leave out --step and --max-length\n"},
        {{"--format", "ansi", "--wavy", "--max-length", "80", "x"}, "three rows"},
        {{"--format", "json", "--compact", "x"}, "--compact writes MiniMessage's <gradient> tag"},
        {{"--format", "minimessage", "--compact", "--space", "oklab", "x"}, "leave out --space oklab"},
        {{"--format", "minimessage", "--compact", "--ramp", "chat", "x"}, "leave out --ramp chat"},
        {{"--format", "minimessage", "--compact", "--clusters", "x"}, "leave out --clusters"},
        {{"--format", "minimessage", "--compact", "--step", "2", "x"}, "--compact writes one tag"},
        {{"--format", "legacy", "--code-char", "$", "x"}, "--code-char takes & or"},
        {{"--format", "json", "--code-char", "&", "x"}, "--code-char is for --format legacy or bukkit"},
        {{"--format", "template", "x"}, "--format template needs --template T"},
        {{"--template", "{text}", "x"}, "--template is for --format template"},
        {{"--format", "template", "--template", "{colour}{text}", "x"}, "unknown placeholder '{colour}'"},
        {{"--format", "template", "--template", "{text}", "--style", "bold", "x"},
         "write it into the template"},
        {{"--announce", "--ramp", "minimessage", "x"}, "--announce takes no --ramp"},
        {{"--decode", "--colours", "FF0000,0000FF", "x"}, "--decode reads text back and takes no --colours"},
        {{"--decode", "--announce", "x"}, "--decode reads text back and takes no --announce"},
        {{"--format", "template", "--template", "\xFF{text}", "x"}, "--template is not valid UTF-8"},
        {{"--decode", "--format", "template", "--template", "{text}\xC3", "x"},
         "--template is not valid UTF-8"},
        {{"--decode", "--invalid=replace", "x"}, "--decode reads text back and takes no --invalid"},
        {{"--decode", "--preview", "x"}, "--decode reads the ansi format, not the preview"},
        {{"--decode", "--format", "template", "--template", "{hex}{text}", "x"},
         "reading back needs a literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const Outcome outcome = RunHueFade(c.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find(c.errorMentions), std::string::npos) << outcome.err;
        EXPECT_EQ(Lines(outcome.err).size(), 1u) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

// Output that cannot be written is said on standard error, as cat says it, with status 1: for a
// line, a stream of lines, the help and the version alike.
TEST(HueFadeCommand, SaysWhyTheOutputCouldNotBeWritten) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "this machine has no /dev/full";
    const std::vector<std::string> commands = {"hi", "--format html <in", "--help", "--version"};
    for (const std::string& arguments : commands) {
        SCOPED_TRACE(arguments);
        const auto dir =
            std::filesystem::temp_directory_path() / ("hue-fade-full-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "in") << std::string(200000, 'x') << "\n";
        const std::string command = "cd " + Quote(dir.string()) + " && " + Quote(HUE_FADE_PATH) + " " +
                                    arguments + " >/dev/full 2>err";
        const int raw = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
        EXPECT_EQ(hue::test::ReadWholeFile(dir / "err"), "hue-fade: write error: No space left on device\n");
        std::filesystem::remove_all(dir);
    }
}

// Each line takes the least step with which it fits: at the limit it is written, one over it takes the
// next step, and a line that does not fit even in one colour is reported by its number while the rest
// go on.
TEST(HueFadeCommand, LinesFitTheMaximumLength) {
    // "ab" in two colours is 9 + 1 + 9 + 1 = 20 units, in one colour 11; "abc" in its three
    // colours 30, in two 21.
    struct Case {
        std::vector<std::string> arguments;
        std::string input, out, err;
    };
    const std::vector<std::string> minimessage = {"--format", "minimessage", "--colours", "FF0000,0000FF"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments = minimessage;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    const Case cases[] = {
        {with({"--max-length", "20"}), "ab\n", "<#FF0000>a<#0000FF>b\n", ""},
        {with({"--max-length", "19"}), "ab\n", "<#FF0000>ab\n", ""},
        {with({"--max-length", "11"}), "ab\n", "<#FF0000>ab\n", ""},
        {with({"--max-length", "10"}), "ab\nx\nabc\n", "<#FF0000>x\n",
         "hue-fade: line 1 needs 11 characters, more than --max-length 10\n"
         "hue-fade: line 3 needs 12 characters, more than --max-length 10\n"},
        {with({"--max-length", "21"}), "abc\n", "<#FF0000>ab<#0000FF>c\n", ""},
        // An emoji beyond U+FFFF is two units, as the game counts it.
        {with({"--max-length", "12"}),
         "\xF0\x9F\x98\x80"
         "a\n",
         "<#FF0000>\xF0\x9F\x98\x80"
         "a\n",
         ""},
        {with({"--max-length", "11"}),
         "\xF0\x9F\x98\x80"
         "a\n",
         "", "hue-fade: line 1 needs 12 characters, more than --max-length 11\n"},
        {with({"--step", "2"}), "abcd\n", "<#FF0000>ab<#0000FF>cd\n", ""},
        {with({"--step", "3"}), "abcd\n", "<#FF0000>abc<#0000FF>d\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments) + " " + c.input);
        const Outcome outcome = RunHueFade(c.arguments, c.input);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.status, c.err.empty() ? 0 : 2);
    }
}

// The UTF-16 units of a written line, its newline left out.
std::size_t Utf16Units(const std::string& out) {
    const hue::Text text = *hue::DecodeUtf8(out.substr(0, out.size() - 1));
    std::size_t units = 0;
    for (const char32_t c : text) units += c > 0xFFFF ? 2 : 1;
    return units;
}

// Every format but the chat's fits the length the same way: what it writes is at most the limit,
// and one less than what it wrote would not have fitted at a smaller step.
TEST(HueFadeCommand, EveryFormatFitsTheMaximumLength) {
    const std::string text =
        "The quick brown fox <jumps> & \"over\" the lazy dog \xF0\x9F\x98\x80 \xC3\xA9t\xC3\xA9!";
    for (const std::string format : {"html", "bbcode", "ansi", "json", "minimessage", "legacy", "bukkit"}) {
        for (const std::size_t limit : {150u, 200u, 300u, 600u}) {
            SCOPED_TRACE(format + " " + std::to_string(limit));
            const Outcome outcome = RunHueFade(
                {"--format", format, "--colours", kSixteen, "--max-length", std::to_string(limit), text});
            if (outcome.status != 0) {
                EXPECT_NE(outcome.err.find("more than --max-length"), std::string::npos) << outcome.err;
                continue;
            }
            EXPECT_LE(Utf16Units(outcome.out), limit);
            // The least step that fits: the step before it writes a longer line than the limit.
            std::size_t step = 1;
            for (; step < 80; ++step) {
                const Outcome at = RunHueFade(
                    {"--format", format, "--colours", kSixteen, "--step", std::to_string(step), text});
                if (at.out == outcome.out) break;
                EXPECT_GT(Utf16Units(at.out), limit) << "step " << step << " fits too";
            }
            EXPECT_LT(step, 80u) << "no step writes what --max-length wrote";
        }
    }
}

// What hue-fade writes in a format, hue-fade --decode reads back, line for line, through the real
// command and its pipes; a line that is not in the format is reported by its number, and the rest
// goes on.
TEST(HueFadeCommand, DecodeReadsEveryFormatBack) {
    const std::string text =
        "Hello <b> & \"quoted\" \\ [i] {x} caf\xC3\xA9 \xF0\x9F\x98\x80\n\nsecond line\n";
    const std::vector<std::vector<std::string>> formats = {
        {"--format", "chat"},   {"--format", "html"},
        {"--format", "bbcode"}, {"--format", "ansi"},
        {"--format", "json"},   {"--format", "minimessage"},
        {"--format", "legacy"}, {"--format", "legacy", "--code-char", "\xC2\xA7"},
        {"--format", "bukkit"}, {"--format", "template", "--template", "<##{hex}>{text}"},
    };
    for (const auto& format : formats) {
        for (const std::vector<std::string>& more :
             std::vector<std::vector<std::string>>{{}, {"--style", "bold", "--clusters"}, {"--step", "2"}}) {
            std::vector<std::string> fade = format;
            fade.insert(fade.end(), more.begin(), more.end());
            if (fade[1] == "chat" && more.size() == 2) continue;      // the chat takes no step
            if (fade[1] == "template" && more.size() == 3) continue;  // its style is in the template
            SCOPED_TRACE(::testing::PrintToString(fade));
            const Outcome faded = RunHueFade(fade, text);
            ASSERT_EQ(faded.status, 0) << faded.err;
            std::vector<std::string> decode = {"--decode"};
            decode.insert(decode.end(), format.begin(), format.end());
            const Outcome read = RunHueFade(decode, faded.out);
            EXPECT_EQ(read.err, "");
            EXPECT_EQ(read.out, text);
        }
    }
    const Outcome wavy = RunHueFade({"--format", "ansi", "--wavy", "--clusters"}, text);
    EXPECT_EQ(RunHueFade({"--decode", "--format", "ansi", "--wavy", "--clusters"}, wavy.out).out, text);

    const Outcome mixed =
        RunHueFade({"--decode", "--format", "json"}, "[{\"text\":\"a\"}]\n[{\"text\":\n[\"b\"]\n");
    EXPECT_EQ(mixed.out, "a\nb\n");
    EXPECT_EQ(mixed.err, "hue-fade: line 2 is not valid json\n");
    EXPECT_EQ(mixed.status, 2);
    const Outcome shortRows = RunHueFade({"--decode", "--format", "ansi", "--wavy"}, "a\n\n");
    EXPECT_EQ(shortRows.err, "hue-fade: line 2 ends inside a line of 3 rows\n");
    EXPECT_EQ(shortRows.status, 2);
}

// A line's bytes beyond ASCII are looked at wherever they stand, short lines and long, near the line's
// end or its start, and whether the line before or after holds any.
TEST(HueFadeCommand, DecodeRefusesEveryLineThatIsNotUtf8) {
    const std::string longAscii(70, 'a');
    const std::string input = "ok\n" + longAscii + "\xFF" + longAscii + "\nc\xC3\n\xE2\x82\xAC\n" +
                              longAscii + "\xC3\n" + longAscii + "\n\x80" + longAscii + "\nlast\xF0";
    const Outcome read = RunHueFade({"--decode", "--format", "legacy"}, input);
    EXPECT_EQ(read.out, "ok\n\xE2\x82\xAC\n" + longAscii + "\n");
    EXPECT_EQ(read.err,
              "hue-fade: line 2 is not valid legacy\n"
              "hue-fade: line 3 is not valid legacy\n"
              "hue-fade: line 5 is not valid legacy\n"
              "hue-fade: line 7 is not valid legacy\n"
              "hue-fade: line 8 is not valid legacy\n");
    EXPECT_EQ(read.status, 2);
}

// Lines longer than a read are checked a read at a time: a character that a read cuts in two is
// whole once its rest has come, and a fault is found wherever it falls, up to the input's last byte.
TEST(HueFadeCommand, DecodeChecksLongLinesAcrossTheReads) {
    const std::size_t kRead = 128 * 1024;
    const std::string emoji = "\xF0\x9F\x98\x80";  // every read that ends inside one cuts it
    std::string many;
    while (many.size() < kRead + 64) many += emoji;
    struct Line {
        std::string bytes;
        bool valid;
    };
    const Line lines[] = {
        // Two bytes of three where the first read ends, and no third after them.
        {std::string(kRead - 2, 'x') + "\xE2\x82" + "A", false},
        {many, true},
        {"a" + many + many, true},  // each lead a byte further on
        {many + emoji.substr(0, 3) + many, false},
        {"ab" + many, true},
        {std::string(kRead + 3, 'x') + "\xC3", false},  // the line's end cuts its last character
        {"abc" + many + many + many, true},
        {many + many + "\x80" + many, false},
        {many + "\xC3\xA9", true},
        {std::string(3 * kRead, 'y'), true},
        {many + emoji.substr(0, 2), false},  // the input's end cuts its last character
    };
    std::string input, text, errors;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        input += lines[i].bytes + (i + 1 < std::size(lines) ? "\n" : "");
        if (lines[i].valid) text += lines[i].bytes + "\n";
        if (!lines[i].valid) errors += "hue-fade: line " + std::to_string(i + 1) + " is not valid chat\n";
    }
    for (const Feed feed : {Feed::Pipe, Feed::File}) {
        const Outcome read = RunHueFade({"--decode", "--format", "chat"}, input, {}, feed);
        EXPECT_TRUE(read.out == text);
        EXPECT_EQ(read.err, errors);
        EXPECT_EQ(read.status, 2);
    }
}

// A filter reports every bad line by its number and fades all the others.
TEST(HueFadeCommand, BadLinesAreReportedAndTheRestIsFaded) {
    const Outcome outcome = RunHueFade({"--colours", "00FF00,00FF00,00FF00,00FF00,00FF00"},
                                       "one\nt\xffwo\nthree\n\xC0\xAF\nfour");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err,
              "hue-fade: line 2 is not valid UTF-8\n"
              "hue-fade: line 4 is not valid UTF-8\n");
    const std::string green = "<Font Color=#00FF00>";
    EXPECT_EQ(outcome.out, green + "o" + green + "n" + green + "e\n" + green + "t" + green + "h" + green +
                               "r" + green + "e" + green + "e\n" + green + "f" + green + "o" + green + "u" +
                               green + "r\n");
}

// A long file of short lines is mostly faded many lines at once; the lines among them that are faded
// alone, or refused, keep their numbers, wherever they fall among the reads and the batches.
TEST(HueFadeCommand, LinesFadedManyAtOnceKeepTheirPlaces) {
    std::string input;
    std::string text;  // of the lines that are faded
    std::string expectedErrors;
    for (int number = 1; number <= 30000; ++number) {
        std::string line = "line " + std::to_string(number);
        if (number % 4099 == 0) {
            line += " \xFF";
            expectedErrors += "hue-fade: line " + std::to_string(number) + " is not valid UTF-8\n";
        } else {
            if (number % 997 == 0) line += " \xC3\xA9t\xC3\xA9";
            if (number % 1009 == 0) line += std::string(300, '.');
            if (number % 331 == 0) line += " <b> \\";
            text += line + "\n";
        }
        input += line + (number % 7 == 0 ? "\r\n" : "\n");
    }
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> format;  // as it is read back
    };
    const std::vector<std::string> legacy = {"--format", "legacy"}, miniMessage = {"--format", "minimessage"};
    const std::vector<std::string> skript = {"--format", "template", "--template", "<##{hex}>{text}"};
    const Case cases[] = {
        {{"--step", "3"}, legacy},
        {{}, miniMessage},
        {{"--compact", "--style", "bold"}, miniMessage},
        {{}, skript},
    };
    for (const Case& c : cases) {
        std::vector<std::string> options = c.format;
        options.insert(options.end(), c.options.begin(), c.options.end());
        const Outcome faded = RunHueFade(options, input);
        EXPECT_EQ(faded.status, 2) << options[1];
        EXPECT_EQ(faded.err, expectedErrors) << options[1];
        std::vector<std::string> decode = {"--decode"};
        decode.insert(decode.end(), c.format.begin(), c.format.end());
        const Outcome read = RunHueFade(decode, faded.out);
        EXPECT_EQ(read.status, 0) << options[1];
        EXPECT_TRUE(read.out == text) << options[1];
    }
}

// Lines longer than a read, and around the reads' and the growing buffer's sizes, come whole and in
// order, however short or long the line before them was; and so do the lines read back.
TEST(HueFadeCommand, LinesOfEveryLengthAroundTheReadsComeWhole) {
    const std::size_t kRead = 128 * 1024;
    const std::size_t lengths[] = {3,         5 * kRead, 1,         2 * kRead + 1, kRead - 1,
                                   kRead,     kRead + 1, 0,         9 * kRead,     2,
                                   4 * kRead, 40,        kRead / 2, kRead / 2,     3 * kRead};
    const std::string words = "d\xC3\xA9j\xC3\xA0 vu, ";  // a multiple of its own length never cuts a letter
    std::string input, text;
    int number = 0;
    for (const std::size_t length : lengths) {
        std::string line;
        while (line.size() + words.size() <= length) line += words;
        line += std::string(length - line.size(), 'x');
        line += std::to_string(++number);
        text += line + "\n";
        input += line + (number % 3 == 0 ? "\r\n" : "\n");
    }
    input.pop_back();  // the last line has no newline of its own
    for (const std::string format : {"chat", "legacy", "minimessage"}) {
        for (const Feed feed : {Feed::Pipe, Feed::File}) {
            SCOPED_TRACE(format + (feed == Feed::Pipe ? " through a pipe" : " from a file"));
            const Outcome faded = RunHueFade({"--format", format}, input, {}, feed);
            ASSERT_EQ(faded.status, 0) << faded.err;
            EXPECT_EQ(Lines(faded.out).size(), std::size(lengths));
            const Outcome read = RunHueFade({"--decode", "--format", format}, faded.out, {}, feed);
            EXPECT_EQ(read.status, 0) << read.err;
            EXPECT_TRUE(read.out == text);
        }
    }
}

// The text of chat markup, its font-colour tags taken out.
std::string WithoutColourTags(const std::string& markup) {
    return std::regex_replace(markup, std::regex("<Font Color=#[0-9A-F]{6}>"), "");
}

TEST(HueFadeCommand, ReplaceGivesOneReplacementCharacterPerMaximalSubpart) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        std::string input;
        std::string faded;
    };
    const Case cases[] = {
        // The example the Unicode standard gives for its recommended practice.
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         "a" + r + r + r + "b" + r + "c" + r + r + "d"},
        {"\xC0\xAF", r + r},                  // overlong: C0 can never lead
        {"\xE0\x80\xAF", r + r + r},          // overlong three-byte form
        {"\xED\xA0\x80", r + r + r},          // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
        {"\xF0\x9F\x98", r},                  // cut short at the end of the line
        {"\xF0\x9F\x98x", r + "x"},           // cut short before a letter
        {"\xE2\x28\xA1", r + "(" + r},        // a bad second byte starts over
        {"ok \xC3\xA9", "ok \xC3\xA9"},       // valid lines pass untouched
    };
    std::string input;
    for (const Case& c : cases) input += c.input + "\n";
    const Outcome outcome = RunHueFade({"--invalid=replace"}, input);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(WithoutColourTags(lines[i]), cases[i].faded) << ::testing::PrintToString(cases[i].input);
    }
    // Each replacement is one character of the fade: two for "\xC0\xAF" and the "x" make three.
    const Outcome text = RunHueFade({"--invalid", "replace",
                                     "\xC0\xAF"
                                     "x"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "<Font Color=#00FF00>" + r + "<Font Color=#0000FF>" + r + "<Font Color=#00FF00>x\n");
}

// Our own colour escapes, "ESC[0" with attributes and "m", taken out of terminal output.
std::string WithoutColourEscapes(const std::string& text) {
    return std::regex_replace(text, std::regex("\x1b\\[0(;[0-9]+)*m"), "");
}

// The first raw control character in `text` (C0 but tab and newline, DEL, C1 in UTF-8), if any.
::testing::AssertionResult HasNoRawControls(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c0 = byte < 0x20 && byte != '\t' && byte != '\n';
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c0 || byte == 0x7F || c1) {
            return ::testing::AssertionFailure()
                   << "raw control at byte " << i << " of " << ::testing::PrintToString(text);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(HueFadeCommand, PreviewAndHtmlNeverWriteControlCharacters) {
    struct Case {
        std::string input;
        std::string shown;
    };
    const Case cases[] = {
        {"a\x1b]0;pwned\x07"
         "b",
         "a^[]0;pwned^Gb"},                      // set the window title
        {"\x1b[2J\x1b[H", "^[[2J^[[H"},          // clear the screen
        {"\x1b[0;31mred", "^[[0;31mred"},        // shaped like the preview's own escapes
        {"\x1bP+q544e\x1b\\", "^[P+q544e^[\\"},  // a device control string
        {"\xC2\x9B"
         "31m",
         "M-^[31m"},  // the one-byte CSI of C1
        {"\xC2\x9D"
         "0;x\xC2\x9C",
         "M-^]0;xM-^\\"},  // the one-byte OSC and ST
        {"del\x7F", "del^?"},
        {std::string("nul\0!", 5), "nul^@!"},
        {"bell\x07\x08", "bell^G^H"},
        {"mid\rline", "mid^Mline"},
        {"tab\tok", "tab\tok"},  // a tab is harmless and passes
    };
    const std::vector<std::vector<std::string>> commands = {
        {"--preview"},
        {"--preview", "--colours", "123456,123456,123456,123456,123456"},  // one run of one colour
        {"--format", "ansi", "--clusters", "--style", "underline"},
        {"--preview", "--wavy"},
        {"--format", "html"},
    };
    std::string input;
    for (const Case& c : cases) input += c.input + "\n";
    for (const auto& command : commands) {
        SCOPED_TRACE(::testing::PrintToString(command));
        const Outcome outcome = RunHueFade(command, input);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        const bool html = command[0] == "--format" && command[1] == "html";
        const std::string visible = html ? std::regex_replace(outcome.out, std::regex("<[^>]*>"), "")
                                         : WithoutColourEscapes(outcome.out);
        EXPECT_TRUE(HasNoRawControls(visible));
        if (std::find(command.begin(), command.end(), "--wavy") != command.end()) continue;
        const std::vector<std::string> lines = Lines(visible);
        ASSERT_EQ(lines.size(), std::size(cases));
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].shown);
    }
}

TEST(HueFadeCommand, PreviewShowsTheWaveOnThreeRows) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {{"Hello"}, {"H   o", " e l", "  l"}},
        {{"ab"}, {"a", " b", ""}},
        // Wide characters take two columns, so the blanks under them are two wide; a tab stays a tab.
        {{"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\t!"},
         {"\xE6\x97\xA5    \t!", "  \xE6\x9C\xAC  \t", "    \xE8\xAA\x9E"}},
        // Control characters are shown in their two columns.
        {{"--", "\x01xy"}, {"^A", "  x", "   y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        std::vector<std::string> arguments = {"--preview", "--wavy"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome outcome = RunHueFade(arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(Lines(WithoutColourEscapes(outcome.out)), c.rows);
    }
}

// One colour per character as each format carries it: the colour as RRGGBB and the character.
using ColouredCharacters = std::vector<std::pair<std::string, std::string>>;

// Adds every code point of `text` in `colour`.
void AddCharacters(ColouredCharacters& out, const std::string& colour, const std::string& text) {
    const auto decoded = hue::DecodeUtf8(text);
    for (const char32_t c : *decoded) out.emplace_back(colour, hue::EncodeUtf8(std::u32string(1, c)));
}

// Reads the colour of every character back out of one format. Texts hold no markup characters.
ColouredCharacters ReadColours(const std::string& format, const std::string& line) {
    ColouredCharacters characters;
    std::regex run;
    if (format == "chat") run = std::regex("<Font Color=#([0-9A-F]{6})>(?:</?su[pb]>)?([^<]*)");
    if (format == "html") run = std::regex("<span style=\"color:#([0-9A-F]{6})\">(?:<su[pb]>)?([^<]*)");
    if (format == "bbcode") run = std::regex("\\[color=#([0-9A-F]{6})\\](?:\\[su[pb]\\])?([^\\[]*)");
    if (format == "ansi") run = std::regex("\x1b\\[0(?:;[0-9])?;38;2;([0-9]+);([0-9]+);([0-9]+)m([^\x1b]*)");
    if (format == "json") run = std::regex("\\{\"text\":\"([^\"]*)\",\"color\":\"#([0-9A-F]{6})\"[^}]*\\}");
    if (format == "minimessage") run = std::regex("<#([0-9A-F]{6})>([^<]*)");
    if (format == "legacy") run = std::regex("&#([0-9A-F]{6})(?:&[lonm])?([^&]*)");
    if (format == "bukkit") run = std::regex("&x((?:&[0-9a-f]){6})(?:&[lonm])?([^&]*)");
    for (std::sregex_iterator it(line.begin(), line.end(), run), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (format == "bukkit") {
            std::string hex;
            for (std::size_t k = 1; k < 12; k += 2) hex += static_cast<char>(std::toupper(m[1].str()[k]));
            AddCharacters(characters, hex, m[2]);
            continue;
        }
        if (format == "json") {
            AddCharacters(characters, m[2], m[1]);
            continue;
        }
        if (format != "ansi") {
            AddCharacters(characters, m[1], m[2]);
            continue;
        }
        char hex[7];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]));
        AddCharacters(characters, hex, m[4]);
    }
    return characters;
}

// The terminal's three wavy rows put back into one: group i is on row 0 when i % 4 == 0, on row 2
// when i % 4 == 2 and on row 1 otherwise. The texts of the wavy runs hold no blanks.
ColouredCharacters ReadWavyTerminalColours(const std::vector<std::string>& rows) {
    std::vector<ColouredCharacters> perRow;
    for (const std::string& row : rows) {
        ColouredCharacters characters;
        for (auto& [colour, character] : ReadColours("ansi", row)) {
            if (character != " ") characters.emplace_back(colour, character);
        }
        perRow.push_back(characters);
    }
    ColouredCharacters merged;
    std::size_t taken[3] = {0, 0, 0};
    for (std::size_t i = 0;; ++i) {
        const std::size_t row = i % 4 == 0 ? 0 : i % 4 == 2 ? 2 : 1;
        if (taken[row] == perRow[row].size()) break;
        merged.push_back(perRow[row][taken[row]++]);
    }
    return merged;
}

TEST(HueFadeCommand, EveryFormatCarriesTheSameColours) {
    // 56 characters put 14 in the first slice, where single precision decides a tie (0 to 31).
    const std::vector<std::string> texts = {
        "Hello",
        std::string(56, 'x'),
        "abcdefghijklmnopqrstuvwxyz0123456789",
        "e\xCC\x81\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7zz",
        // Longer than the lines whose colours hue-fade keeps by their length.
        std::string(300, 'w'),
    };
    std::string input;
    for (const auto& text : texts) input += text + "\n";
    const std::vector<std::vector<std::string>> variants = {
        {"--colours", "000000,1F0000,0A0B0C,FFFFFF,123456"},
        {"--colours", "000000,1F0000,0A0B0C,FFFFFF,123456", "--style", "bold", "--clusters"},
        {"--colours", "FF0000,00FF00,0000FF,FFFFFF,000000", "--wavy"},
        {"--colours", "FF0000,00FF00,0000FF,FFFFFF,000000", "--wavy", "--clusters"},
        {"--announce"},
        {"--announce", "--clusters"},
        {"--colours", "FF0000,0000FF", "--style", "italic"},
        {"--colours", kSixteen, "--style", "strike", "--clusters"},
        {"--colours", "FF0000,0000FF,FFFF00", "--space", "oklab", "--style", "underline"},
        {"--colours", kSixteen, "--space", "oklab", "--wavy"},
    };
    // Every format in either ramp; the announcement has its own.
    std::vector<std::vector<std::string>> rampedVariants;
    for (const auto& variant : variants) {
        if (variant.front() == "--announce") {
            rampedVariants.push_back(variant);
            continue;
        }
        for (const std::string ramp : {"chat", "minimessage"}) {
            rampedVariants.push_back(variant);
            rampedVariants.back().insert(rampedVariants.back().end(), {"--ramp", ramp});
        }
    }
    for (const auto& variant : rampedVariants) {
        SCOPED_TRACE(::testing::PrintToString(variant));
        const bool wavy = std::find(variant.begin(), variant.end(), "--wavy") != variant.end();
        std::map<std::string, std::vector<std::string>> lines;
        std::vector<std::string> formats = {"chat", "html", "bbcode", "ansi"};
        if (!wavy) formats.insert(formats.end(), {"json", "minimessage", "legacy", "bukkit"});
        for (const std::string& format : formats) {
            std::vector<std::string> arguments = variant;
            arguments.insert(arguments.end(), {"--format", format});
            const Outcome outcome = RunHueFade(arguments, input);
            ASSERT_EQ(outcome.status, 0) << outcome.err;
            lines[format] = Lines(outcome.out);
        }
        ASSERT_EQ(lines["chat"].size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const ColouredCharacters chat = ReadColours("chat", lines["chat"][i]);
            ASSERT_EQ(chat.size(), hue::DecodeUtf8(texts[i])->size());
            EXPECT_EQ(ReadColours("html", lines["html"][i]), chat) << "html, line " << i + 1;
            EXPECT_EQ(ReadColours("bbcode", lines["bbcode"][i]), chat) << "bbcode, line " << i + 1;
            if (!wavy) {
                for (const std::string format : {"ansi", "json", "minimessage", "legacy", "bukkit"})
                    EXPECT_EQ(ReadColours(format, lines[format][i]), chat) << format << ", line " << i + 1;
            } else if (std::all_of(texts[i].begin(), texts[i].end(), [](char c) { return c > 0; })) {
                // Put back together character by character, which takes one character per group.
                const std::vector<std::string> rows(lines["ansi"].begin() + static_cast<long>(3 * i),
                                                    lines["ansi"].begin() + static_cast<long>(3 * i + 3));
                EXPECT_EQ(ReadWavyTerminalColours(rows), chat) << "ansi, line " << i + 1;
            }
        }
    }
}

TEST(HueFadeCommand, ClustersGiveOneColourPerUserPerceivedCharacter) {
    const std::string eAcute = "e\xCC\x81";  // e and a combining acute
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";   // two regional indicators
    const std::string thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // with a skin tone
    const std::string text = eAcute + family + flag + thumb;

    const Outcome clusters = RunHueFade({"--clusters", "--colours", kRgbwk, text});
    EXPECT_EQ(clusters.status, 0) << clusters.err;
    // Four clusters are faded as four characters.
    const std::vector<std::string> colours = {"00FF00", "0000FF", "FFFFFF", "000000"};
    const std::vector<std::string> groups = {eAcute, family, flag, thumb};
    std::string expected;
    for (std::size_t i = 0; i < groups.size(); ++i)
        expected += "<Font Color=#" + colours[i] + ">" + groups[i];
    EXPECT_EQ(clusters.out, expected + "\n");

    // Without --clusters every one of the 11 code points is its own group, as the chat tool sends.
    const Outcome codePoints = RunHueFade({"--colours", kRgbwk, text});
    EXPECT_EQ(codePoints.out, hue::FadeFiveColours(kRgbwkPalette, *hue::DecodeUtf8(text), false) + "\n");
    EXPECT_EQ(ReadColours("chat", Lines(codePoints.out).at(0)).size(), 11u);
}

// hue-fade fed through a pipe and read through a pipe or a terminal, so a test can feed it and read
// it line by line.
class RunningHueFade {
  public:
    enum class Reader { Pipe, Terminal };

    // Each variable of `environment` set to its value, or unset for none.
    using Environment = std::map<std::string, std::optional<std::string>>;

    RunningHueFade(std::vector<std::string> arguments, Reader reader, const Environment& environment = {}) {
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0) return;
        if (reader == Reader::Pipe ? pipe2(output, O_CLOEXEC) != 0
                                   : openpty(&output[0], &output[1], nullptr, nullptr, nullptr) != 0) {
            return;
        }
        for (const int fd : output) fcntl(fd, F_SETFD, FD_CLOEXEC);
        arguments.insert(arguments.begin(), HUE_FADE_PATH);
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            for (const auto& [name, value] : environment) {
                if (value) {
                    setenv(name.c_str(), value->c_str(), 1);
                } else {
                    unsetenv(name.c_str());
                }
            }
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        in_ = input[1];
        out_ = output[0];
    }
    ~RunningHueFade() {
        if (in_ >= 0) close(in_);
        if (out_ >= 0) close(out_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool Started() const { return pid_ > 0; }
    // The size of the pipe hue-fade writes into, as it left it.
    int OutputPipeSize() const { return fcntl(out_, F_GETPIPE_SZ); }

    bool Write(const std::string& bytes) {
        return write(in_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // The next line of output, waiting for it at most `patience`; nothing when it does not come.
    std::optional<std::string> ReadLine(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (true) {
            if (const std::size_t newline = pending_.find('\n'); newline != std::string::npos) {
                std::string line = pending_.substr(0, newline);
                pending_.erase(0, newline + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd query{out_, POLLIN, 0};
            if (left.count() <= 0 || poll(&query, 1, static_cast<int>(left.count())) <= 0)
                return std::nullopt;
            char buffer[4096];
            const ssize_t count = read(out_, buffer, sizeof buffer);
            if (count <= 0) return std::nullopt;
            pending_.append(buffer, static_cast<std::size_t>(count));
        }
    }

    // Closes standard input and waits for the exit status.
    int Finish() {
        close(in_);
        in_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
};

TEST(HueFadeCommand, AnswersEveryLineWhileTheInputIsStillOpen) {
    // Generous: the machine is shared and slow; a line held back would never come at all.
    constexpr std::chrono::seconds kPatience{20};
    struct Case {
        std::vector<std::string> arguments;
        RunningHueFade::Reader reader;
        int rowsPerLine;
    };
    const Case cases[] = {
        {{}, RunningHueFade::Reader::Pipe, 1},
        {{"--preview"}, RunningHueFade::Reader::Pipe, 1},
        {{"--format", "html"}, RunningHueFade::Reader::Pipe, 1},
        {{"--preview", "--wavy"}, RunningHueFade::Reader::Terminal, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments) +
                     (c.reader == RunningHueFade::Reader::Terminal ? " on a terminal" : " into a pipe"));
        RunningHueFade hueFade(c.arguments, c.reader);
        ASSERT_TRUE(hueFade.Started());
        for (const std::string word : {"one", "two"}) {
            ASSERT_TRUE(hueFade.Write(word + "\n"));
            const auto line = hueFade.ReadLine(kPatience);
            ASSERT_TRUE(line) << "no line for '" << word << "' while standard input is open";
            EXPECT_NE(line->find(word.substr(0, 1)), std::string::npos) << *line;
            for (int row = 1; row < c.rowsPerLine; ++row) ASSERT_TRUE(hueFade.ReadLine(kPatience));
        }
        EXPECT_EQ(hueFade.Finish(), 0);
    }
}

// Into a pipe, hue-fade asks for one of a megabyte, so that neither it nor its reader waits for the
// other every 64 KB.
TEST(HueFadeCommand, WritesIntoAWidePipe) {
    constexpr int kWidePipe = 1024 * 1024;
    std::ifstream limitFile("/proc/sys/fs/pipe-max-size");
    int limit = 0;
    if (!(limitFile >> limit) || limit < kWidePipe)
        GTEST_SKIP() << "this system lets no user widen a pipe to a megabyte (fs.pipe-max-size)";
    RunningHueFade hueFade({}, RunningHueFade::Reader::Pipe);
    ASSERT_TRUE(hueFade.Started());
    ASSERT_TRUE(hueFade.Write("one\n"));
    ASSERT_TRUE(hueFade.ReadLine(std::chrono::seconds(20)));
    EXPECT_EQ(hueFade.OutputPipeSize(), kWidePipe);
    EXPECT_EQ(hueFade.Finish(), 0);
}

// The preview colours by the terminal and the environment; --format ansi always writes 24 bits.
TEST(HueFadeCommand, PreviewColoursFollowTheTerminalRules) {
    constexpr std::chrono::seconds kPatience{20};
    using Reader = RunningHueFade::Reader;
    enum class Shown { Plain, TrueColour, Palette256, Palette16 };
    struct Case {
        std::vector<std::string> arguments;
        RunningHueFade::Environment environment;
        Reader reader;
        Shown shown;
    };
    const Case cases[] = {
        {{"--preview"}, {}, Reader::Terminal, Shown::Palette256},
        {{"--preview"}, {}, Reader::Pipe, Shown::Plain},
        {{"--preview"}, {{"COLORTERM", "truecolor"}}, Reader::Terminal, Shown::TrueColour},
        {{"--preview"}, {{"COLORTERM", "24bit"}}, Reader::Terminal, Shown::TrueColour},
        {{"--preview"}, {{"NO_COLOR", "1"}}, Reader::Terminal, Shown::Plain},
        {{"--preview"}, {{"NO_COLOR", ""}}, Reader::Terminal, Shown::Palette256},
        {{"--preview"}, {{"TERM", "dumb"}}, Reader::Terminal, Shown::Plain},
        {{"--preview"}, {{"FORCE_COLOR", "1"}}, Reader::Pipe, Shown::Palette256},
        {{"--preview"}, {{"FORCE_COLOR", ""}}, Reader::Pipe, Shown::Plain},
        {{"--preview", "--color=always"},
         {{"NO_COLOR", "1"}, {"TERM", "dumb"}},
         Reader::Pipe,
         Shown::Palette256},
        {{"--preview", "--color", "never"}, {{"FORCE_COLOR", "1"}}, Reader::Terminal, Shown::Plain},
        {{"--preview", "--depth", "16"}, {{"COLORTERM", "truecolor"}}, Reader::Terminal, Shown::Palette16},
        {{"--preview", "--depth=24"}, {}, Reader::Terminal, Shown::TrueColour},
        {{"--preview", "--wavy"}, {{"NO_COLOR", "1"}}, Reader::Terminal, Shown::Plain},
        {{"--format", "ansi"}, {{"NO_COLOR", "1"}}, Reader::Terminal, Shown::TrueColour},
        {{"--format", "ansi"}, {}, Reader::Pipe, Shown::TrueColour},
    };
    // Red to blue over "Hi": H is 800080, i is 0000FF.
    const std::map<Shown, std::string> expected = {
        {Shown::Plain, "Hi"},
        {Shown::TrueColour, "\x1b[0;38;2;128;0;128mH\x1b[0;38;2;0;0;255mi\x1b[0m"},
        {Shown::Palette256, "\x1b[0;38;5;90mH\x1b[0;38;5;21mi\x1b[0m"},
        {Shown::Palette16, "\x1b[0;35mH\x1b[0;34mi\x1b[0m"},
    };
    for (const Case& c : cases) {
        RunningHueFade::Environment environment = {
            {"TERM", "xterm"}, {"NO_COLOR", {}}, {"FORCE_COLOR", {}}, {"COLORTERM", {}}};
        for (const auto& [name, value] : c.environment) environment[name] = value;
        SCOPED_TRACE(::testing::PrintToString(c.arguments) + " " + ::testing::PrintToString(c.environment) +
                     (c.reader == Reader::Terminal ? " on a terminal" : " into a pipe"));
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--colours", "FF0000,0000FF"});
        RunningHueFade hueFade(arguments, c.reader, environment);
        ASSERT_TRUE(hueFade.Started());
        ASSERT_TRUE(hueFade.Write("Hi\n"));
        std::optional<std::string> line = hueFade.ReadLine(kPatience);
        ASSERT_TRUE(line);
        // A terminal ends lines with "\r\n".
        if (!line->empty() && line->back() == '\r') line->pop_back();
        if (std::find(arguments.begin(), arguments.end(), "--wavy") != arguments.end()) {
            EXPECT_EQ(*line, "H");
        } else {
            EXPECT_EQ(*line, expected.at(c.shown));
        }
        EXPECT_EQ(hueFade.Finish(), 0);
    }
}

// Neighbours whose colours differ but share a palette entry share one escape, in short lines and in
// lines longer than the kept lengths alike.
TEST(HueFadeCommand, PaletteEscapesOnlyWhereTheEntryChanges) {
    const std::string longLine(300, 'x');
    const Outcome outcome =
        RunHueFade({"--preview", "--color=always", "--depth", "256", "--colours", "FF0000,FE0000"},
                   "abc\n" + longLine + "\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "\x1b[0;38;5;196mabc\x1b[0m\n\x1b[0;38;5;196m" + longLine + "\x1b[0m\n");
    const Outcome sixteen =
        RunHueFade({"--preview", "--color=always", "--depth", "16", "--colours", "FF0000,FE0000"}, "abc\n");
    EXPECT_EQ(sixteen.out, "\x1b[0;91mabc\x1b[0m\n");
}

// JSON text components are valid JSON for any line, and carry its text.
TEST(HueFadeCommand, JsonIsValidForAnyInput) {
    const std::string input = std::string("quote\" back\\ slash/ tab\t nul\0 esc\x1b del\x7f", 39) +
                              " \xC2\x85 \xE2\x80\xA8 \xF0\x9F\x98\x80 <&>\n\n{}[]\n";
    const auto dir = std::filesystem::temp_directory_path() / ("hue-fade-json-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string check =
        "import json, sys\n"
        "lines = open(sys.argv[1], 'rb').read().decode().split('\\n')[:-1]\n"
        "texts = [''.join(c if isinstance(c, str) else c['text'] for c in json.loads(line)) for line in "
        "lines]\n"
        "expected = open(sys.argv[2], 'rb').read().decode().split('\\n')[:-1]\n"
        "sys.exit(0 if texts == expected else 1)\n";
    std::ofstream(dir / "check.py") << check;
    const std::string command = "cd " + Quote(dir.string()) + " && " + Quote(HUE_FADE_PATH) +
                                " --format json --style bold <in >out && python3 check.py out in";
    EXPECT_EQ(std::system(command.c_str()), 0) << hue::test::ReadWholeFile(dir / "out");
    std::filesystem::remove_all(dir);
}

TEST(HueFadeCommand, ReadsInputFilesInTurn) {
    const std::map<std::string, std::string> files = {{"a.txt", "ab\n"}, {"b.txt", "cd\nt\xFFo\nef"}};
    const std::string ab = "<Font Color=#00FF00>a<Font Color=#0000FF>b\n";
    const std::string cd = "<Font Color=#00FF00>c<Font Color=#0000FF>d\n";
    const std::string ef = "<Font Color=#00FF00>e<Font Color=#0000FF>f\n";
    const std::string gh = "<Font Color=#00FF00>g<Font Color=#0000FF>h\n";

    const Outcome both = RunHueFade({"--input", "a.txt", "--input=-", "--input", "b.txt"}, "gh", files);
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.out, ab + gh + cd + ef);
    EXPECT_EQ(both.err, "hue-fade: b.txt: line 2 is not valid UTF-8\n");

    const Outcome missing = RunHueFade({"--input", "gone.txt", "--input", "a.txt"}, "", files);
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, ab);
    EXPECT_EQ(missing.err, "hue-fade: cannot open 'gone.txt': No such file or directory\n");

    const Outcome replaced = RunHueFade({"--invalid=replace", "--input", "b.txt"}, "", files);
    EXPECT_EQ(replaced.status, 0);
    EXPECT_EQ(Lines(replaced.out).size(), 3u);
}

TEST(HueFadeCommand, ReadsLinesOfEveryLengthWhereverAReadCutsThem) {
    // Around the size of one read and its multiples, and far beyond; "\n" and "\r\n" in turn, and a
    // last line without an ending.
    const std::size_t lengths[] = {0, 1, 131071, 131072, 131073, 5, 262145, 700000, 2, 3};
    std::string input;
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < std::size(lengths); ++k) {
        std::string text;
        for (std::size_t i = 0; i < lengths[k]; ++i)
            text.push_back(static_cast<char>('a' + (i * 7 + k) % 26));
        texts.push_back(text);
        input += text;
        if (k + 1 < std::size(lengths)) input += k % 2 ? "\r\n" : "\n";
    }
    // The compact gradient holds each line's text whole, between its tags.
    for (const Feed feed : {Feed::Pipe, Feed::File}) {
        SCOPED_TRACE(feed == Feed::Pipe ? "through a pipe" : "from a file");
        const Outcome outcome = RunHueFade({"--format", "minimessage", "--compact"}, input, {}, feed);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        const std::vector<std::string> lines = Lines(outcome.out);
        ASSERT_EQ(lines.size(), texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const std::size_t opening = lines[k].find('>') + 1;
            const std::size_t closing = lines[k].rfind("</gradient>");
            ASSERT_NE(closing, std::string::npos) << k;
            EXPECT_TRUE(lines[k].substr(opening, closing - opening) == texts[k]) << "line " << k + 1;
        }
    }
}

// Standard input may be a file that was read in part before: hue-fade goes on from where it stands,
// even in the middle of a page, and leaves it at the end, as a reader of its bytes would.
TEST(HueFadeCommand, ReadsAFileOnFromWhereItsOffsetStands) {
    std::string input;
    for (int k = 0; input.size() < 600 * 1024; ++k) input += std::string(k % 97, 'a' + k % 26) + "\n";
    const auto dir = std::filesystem::temp_directory_path() / ("hue-fade-offset-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    for (const std::size_t skipped : {std::size_t{0}, std::size_t{5000}, std::size_t{8192}}) {
        // head reads exactly as many bytes as it is asked for from a file; cat shows what is left.
        const std::string command = "cd " + Quote(dir.string()) + " && { head -c " + std::to_string(skipped) +
                                    " >/dev/null; " + Quote(HUE_FADE_PATH) +
                                    " --format minimessage --compact; cat; } <in >out";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const Outcome whole =
            RunHueFade({"--format", "minimessage", "--compact"}, input.substr(skipped), {}, Feed::Pipe);
        EXPECT_TRUE(hue::test::ReadWholeFile(dir / "out") == whole.out) << skipped;
    }
    std::filesystem::remove_all(dir);
}

// Another program changes a large file while hue-fade reads it: it is emptied, as a log is; cut in
// its last page, whose bytes past the cut then read as zeros; or added to, its last line (which has
// no newline yet) going on past what hue-fade found at the start. A SIGBUS that another program
// sends is no shortened file, and does what it does by default. hue-fade waits for its
// reader with most of the file still to read, its output being twenty times the input, and the file
// is changed then. A shortened file ends the run with a message and status 2, as a failed read does,
// not with a crash or with lines of zeros; lines added are faded too.
TEST(HueFadeCommand, ReadsAFileThatChangesWhileItIsRead) {
    const std::string line = "the quick brown fox jumps over the lazy dog\n";
    // 8 MiB and 1,000 bytes: the last page holds the last 1,000 bytes, for any page up to 64 KiB.
    const std::size_t size = 8 * 1024 * 1024 + 1000;
    std::string input;
    while (input.size() + 2 * line.size() < size) input += line;
    const std::size_t unended = size - input.size();
    input += std::string(unended, 'x');
    const std::string added = "yyyy\n";
    const std::string shortened =
        "hue-fade: cannot read standard input: it was shortened while it was read\n";
    struct Case {
        const char* change;
        std::size_t size;  // the file's after the change
        const char* errors;
        int status;  // or -1 for a signal's end
    };
    const Case cases[] = {
        {"emptied", 0, shortened.c_str(), 2},
        {"cut in its last page", size - 100, shortened.c_str(), 2},
        {"added to", size + added.size(), "", 0},
        {"sent SIGBUS", size, "", -1},
    };
    const auto path =
        std::filesystem::temp_directory_path() / ("hue-fade-changed-" + std::to_string(getpid()));
    const std::string errors = path.string() + ".err";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        std::ofstream(path, std::ios::binary) << input;
        int output[2];
        ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            const int in = open(path.c_str(), O_RDONLY);
            const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(in, STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            execl(HUE_FADE_PATH, HUE_FADE_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(output[1]);
        std::string out(65536, '\0');
        pollfd query{output[0], POLLIN, 0};
        ASSERT_GT(poll(&query, 1, 20000), 0) << "no output in 20 s";
        const ssize_t first = read(output[0], out.data(), out.size());
        ASSERT_GT(first, 0);
        out.resize(static_cast<std::size_t>(first));
        if (c.status == -1) {
            kill(pid, SIGBUS);
        } else if (c.size > input.size()) {
            std::ofstream(path, std::ios::binary | std::ios::app) << added;
        } else {
            std::filesystem::resize_file(path, c.size);
        }
        char buffer[65536];
        for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(count));
        close(output[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (c.status == -1) {
            // Killed by it; or, in a build whose sanitizer catches it, ended by that with its report.
            EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGBUS : WEXITSTATUS(status) != 0);
            EXPECT_EQ(hue::test::ReadWholeFile(errors).find("shortened"), std::string::npos);
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        EXPECT_EQ(hue::test::ReadWholeFile(errors), c.errors);
        EXPECT_EQ(out.find('\0'), std::string::npos);
        const auto lines = static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n'));
        if (c.status == 0) {
            EXPECT_EQ(lines, static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n')) + 1);
            // The last line whole: a colour for each of its characters, those read before and after.
            const std::string last = out.substr(out.rfind('\n', out.size() - 2) + 1);
            std::size_t colours = 0;
            for (std::size_t at = 0; (at = last.find("<Font Color=", at)) != std::string::npos; ++at)
                ++colours;
            EXPECT_EQ(colours, unended + added.size() - 1);
        } else {
            EXPECT_LT(lines, static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n')));
        }
    }
    std::filesystem::remove(path);
    std::filesystem::remove(errors);
}

// A run that stops early leaves standard input's offset after what it read, as reading does: the
// next reader of the same open file goes on from there, not from the start again.
TEST(HueFadeCommand, LeavesTheOffsetAfterWhatItReadWhenItStopsEarly) {
    std::string input;
    for (int k = 0; input.size() < 2 * 1024 * 1024; ++k) input += "line " + std::to_string(k) + "\n";
    const auto dir =
        std::filesystem::temp_directory_path() / ("hue-fade-stopped-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    // /dev/full refuses the first write, which ends the run.
    const std::string command = "cd " + Quote(dir.string()) + " && { " + Quote(HUE_FADE_PATH) +
                                " >/dev/full 2>/dev/null; cat; } <in >out";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string rest = hue::test::ReadWholeFile(dir / "out");
    EXPECT_GT(rest.size(), 0u);
    EXPECT_LT(rest.size(), input.size());
    EXPECT_TRUE(input.compare(input.size() - rest.size(), rest.size(), rest) == 0);
    std::filesystem::remove_all(dir);
}

TEST(HueFadeCommand, SaysWhyAnInputCouldNotBeRead) {
    // A folder opens, and its first read fails; the inputs after it are still faded.
    const Outcome outcome = RunHueFade({"--input", ".", "--input", "-"}, "ab\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "<Font Color=#00FF00>a<Font Color=#0000FF>b\n");
    EXPECT_EQ(outcome.err, "hue-fade: cannot read .: Is a directory\n");
}

TEST(HueFadeCommand, HelpDescribesTheOptions) {
    const Outcome outcome = RunHueFade({"--help"});
    EXPECT_EQ(outcome.status, 0);
    for (const char* word :
         {"--colours", "--space", "--wavy", "--style", "--announce", "--preview", "--format", "--color",
          "--depth", "--clusters", "--invalid", "--input", "minimessage", "NO_COLOR"}) {
        EXPECT_NE(outcome.out.find(word), std::string::npos) << word;
    }
}

TEST(HueFadeCommand, VersionIsTheProjectsAndStopsTheParsing) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--version"}, {"--version", "Hello"}, {"--wavy", "--version"}}) {
        const Outcome outcome = RunHueFade(arguments);
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "hue-fade " HUE_VERSION "\n");
        EXPECT_EQ(outcome.err, "");
    }
    EXPECT_EQ(RunHueFade({"--", "--version"}).out.find("hue-fade"), std::string::npos)
        << "after '--' it is text to fade";
}

}  // namespace

// The fader's own choices: the length limit over a stream, and lines written from their bytes alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/hue-fade/bytes/line_end.h"
#include "tools/hue-fade/bytes/utf16_length.h"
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

// The lines as writers given their code points and groups alone, without the bytes they came from;
// with a length limit, each at the least step from the settings' on that fits, found by trying
// them all, or left out.
std::string FromCodePoints(const FadeSettings& settings, const std::vector<std::string>& lines) {
    Grouper grouper(settings.grouping);
    LineDecoder decoder(InvalidInput::Replace);
    std::map<std::size_t, std::unique_ptr<LineWriter>> writers;
    auto written = [&](std::size_t step, const GroupedLine& line) {
        std::unique_ptr<LineWriter>& writer = writers[step];
        RampSettings ramp = settings.ramp;
        ramp.step = step;
        if (!writer) writer = MakeLineWriter(settings.format, LineRamp(ramp));
        StringSink sink;
        OutputBuffer output(sink);
        writer->Write(line, output);
        output.Flush();
        return sink.text;
    };
    std::string out;
    for (const std::string& line : lines) {
        const GroupedLine groups = grouper.Group(*decoder.Decode(line));
        if (!settings.maxLength) {
            out += written(settings.ramp.step, groups);
            continue;
        }
        for (std::size_t step = settings.ramp.step; step <= std::max(groups.GroupCount(), settings.ramp.step);
             ++step) {
            const std::string text = written(step, groups);
            if (Utf16Length(text) - 1 <= *settings.maxLength) {
                out += text;
                break;
            }
        }
    }
    return out;
}

// The lines of `input` as the command reads them, each line faded alone.
std::string FadedOneByOne(const FadeSettings& settings, const std::string& input) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < input.size();) {
        const std::size_t newline = input.find('\n', from);
        lines.emplace_back(WithoutCarriageReturn(std::string_view(input).substr(from, newline - from)));
        from = newline + 1;
    }
    return Faded(settings, lines);
}

// The lines of `input`, every line ended, faded as many at once as the fader takes, each of the
// others alone.
std::string FadedAtOnce(const FadeSettings& settings, const std::string& input) {
    StringSink sink;
    OutputBuffer output(sink);
    LineFader fader(settings);
    std::string_view rest = input;
    while (!rest.empty()) {
        rest.remove_prefix(fader.FadeLines(rest, output).bytes);
        if (rest.empty()) break;
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(line.size() + 1);
        fader.Fade(WithoutCarriageReturn(line), output);
    }
    output.Flush();
    return sink.text;
}

// Lines that a writer takes from their bytes, with no code points or groups worked out, must come out
// as they do from their code points: escapes, NUL and a control at every place of the sixteen-byte
// pieces, controls, a lone carriage return, characters beyond ASCII, a bad byte, lines of every
// length around the layouts' limit and the most characters that keep an opening each, lines that end
// on a character of two to four bytes, with and without clusters and a length limit, colours that
// change at every character and seldom.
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
    for (const char* last : {"\xF0\x9F\x98\x80", "\xE2\x82\xAC", "\xC3\xA9"})
        lines.push_back(test::MixedLine(40) + last);
    for (std::size_t place = 0; place < 20; ++place) {
        for (const char c : {'<', '\\', '\0', '&', '"', '\x1F'}) {
            std::string line(20, 'x');
            line[place] = c;
            lines.push_back(line);
        }
    }
    // Too long to try every step of under a length limit.
    std::vector<std::string> longLines = lines;
    for (const std::size_t length : {1000, 4097, 16384, 16385}) longLines.push_back(test::MixedLine(length));
    struct Case {
        OutputFormat format;
        std::vector<std::string> options;  // step, style, template, compact, length limit, slow colours
    };
    const Case cases[] = {
        {OutputFormat::MiniMessage, {}},
        {OutputFormat::MiniMessage, {"compact"}},
        {OutputFormat::MiniMessage, {"step"}},
        {OutputFormat::Legacy, {"step"}},
        {OutputFormat::Legacy, {"bold"}},
        {OutputFormat::Bukkit, {}},
        {OutputFormat::Json, {}},
        {OutputFormat::Json, {"bold"}},
        {OutputFormat::Template, {"<##{hex}>{text}"}},
        {OutputFormat::Template, {"{text}{text}"}},
        {OutputFormat::Template, {"<c:{HEX}>{text}</c>"}},
        {OutputFormat::MiniMessage, {"limit"}},
        {OutputFormat::Legacy, {"step", "limit"}},
        {OutputFormat::Template, {"<##{hex}>{text}", "limit"}},
        {OutputFormat::MiniMessage, {"compact", "limit"}},
        {OutputFormat::MiniMessage, {"slow"}},
        {OutputFormat::Legacy, {"slow"}},
        {OutputFormat::Template, {"<span style=\"color:#{HEX}\">{text}</span>", "slow"}},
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
                if (option == "limit") settings.maxLength = 60;
                if (option == "slow") settings.ramp.colours = {0x808080, 0x828282};
            }
            const std::vector<std::string>& caseLines = settings.maxLength ? lines : longLines;
            const std::string what = std::to_string(static_cast<int>(c.format)) + " " +
                                     ::testing::PrintToString(c.options) + " clusters " +
                                     std::to_string(grouping == Grouping::Clusters);
            EXPECT_EQ(Faded(settings, caseLines), FromCodePoints(settings, caseLines)) << what;
            // The same lines as a file, "\n" and "\r\n" in turn: those taken many at once as those
            // faded alone.
            std::string input;
            for (std::size_t k = 0; k < caseLines.size(); ++k)
                input += caseLines[k] + (k % 2 ? "\r\n" : "\n");
            EXPECT_EQ(FadedAtOnce(settings, input), FadedOneByOne(settings, input)) << what;
        }
    }
}

}  // namespace
}  // namespace hue

// Every format read back: a table of texts faded with every setting that changes what is written,
// and read back to exactly the text, but for the texts a format cannot carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tools/hue-fade/bytes/line_end.h"
#include "tools/hue-fade/formats/writer_test_support.h"
#include "tools/hue-fade/reading/lines_read_back.h"
#include "tools/hue-fade/reading/text_reader.h"

namespace hue {
namespace {

// What a text holds that some formats cannot carry back.
enum Holds : unsigned {
    kControls = 1,    // HTML and the terminal write control characters in caret form ("^G")
    kGameCodes = 2,   // legacy and Bukkit codes have no escape: a text's own "&a" is a code
    kBbCodeTags = 4,  // nor has BBCode: a text's own "[b]" inside a run is a tag
    kSkriptRun = 8,   // a text's own "<##rrggbb>" starts a run of the Skript-like template
    kBracedRun = 16,  // and a text's own "{#RRGGBB}" one of the braced template
};

struct Sample {
    std::string name, text;
    unsigned holds = 0;
};

const std::vector<Sample>& Samples() {
    static const std::vector<Sample> kSamples = {
        {"ASCII", "Hello, world!"},
        {"the formats' own characters", "a<b>c & \"q\" 'p' \\ [x] {y} \xC2\xA7 # ~ >"},
        {"backslashes", "C:\\dir\\<x>\\ \\\\"},
        {"chat tags", "<b>bold</b> <Font Color=#FF0000>red</font> <sup>up"},
        {"HTML references", "&amp; &lt;b&gt; &#65; &#x41;", kGameCodes},
        {"JSON", "{\"text\":\"x\",\"color\":\"red\"} \\u0041 \\n"},
        {"MiniMessage tags", "<red>x</red> \\<b> <#FF0000>"},
        {"game codes", "&aGreen &#FF00aa \xC2\xA7lbold &x&f&f&0&0&0&0 &R", kGameCodes},
        {"ampersands and section signs", "& && &&& \xC2\xA7\xC2\xA7 &\xC2\xA7 a&"},
        {"BBCode tags", "[b]bold[/b] [color=#FF0000]red[/color] [sup]", kBbCodeTags},
        {"a Skript run", "<##ff0000>not a run", kSkriptRun},
        {"a braced run", "{#FF0000}not a run", kBracedRun},
        {"accents", "Caf\xC3\xA9 na\xC3\xAFve e\xCC\x81 \xC3\x85ngstr\xC3\xB6m"},
        {"emoji", "I \xE2\x9D\xA4\xEF\xB8\x8F \xF0\x9F\x8E\x89 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"},
        {"flags", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 \xF0\x9F\x87\xBA"},
        {"joined emoji",
         "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB "
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 "
         "\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88"},
        {"CJK", "\xE6\xBC\xA2\xE5\xAD\x97\xE3\x81\x8B\xE3\x81\xAA \xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
        {"empty", ""},
        {"spaces around", "  two before and after  "},
        {"tabs", "a\tb\t"},
        {"controls", "bell\x07 escape\x1b[31m DEL\x7f C1\xC2\x85", kControls},
        {"a long line", test::MixedLine(300)},
        {"a line of more runs than are kept", test::MixedLine(4097)},
    };
    return kSamples;
}

struct Form {
    std::string name;
    FormatSettings format;
    unsigned cannotCarry = 0;
};

FormatSettings Format(OutputFormat format, std::string codeCharacter = "&", std::string runTemplate = "") {
    FormatSettings settings;
    settings.format = format;
    settings.codeCharacter = std::move(codeCharacter);
    settings.runTemplate = std::move(runTemplate);
    return settings;
}

FormatSettings Terminal(bool coloured, TerminalDepth depth) {
    FormatSettings settings = Format(OutputFormat::Ansi);
    settings.terminal = {coloured, depth};
    return settings;
}

FormatSettings Compact() {
    FormatSettings settings = Format(OutputFormat::MiniMessage);
    settings.compact = true;
    return settings;
}

const std::string kSection = "\xC2\xA7";

const std::vector<Form>& Forms() {
    static const std::vector<Form> kForms = {
        // The chat writes tags before every character, so a text's own tags are cut apart and read
        // back as text: it carries every text.
        {"chat", Format(OutputFormat::Chat)},
        {"html", Format(OutputFormat::Html), kControls},
        {"bbcode", Format(OutputFormat::BbCode), kBbCodeTags},
        {"ansi, 24 bits", Terminal(true, TerminalDepth::TrueColour), kControls},
        {"ansi, 256 colours", Terminal(true, TerminalDepth::Palette256), kControls},
        {"ansi, 16 colours", Terminal(true, TerminalDepth::Palette16), kControls},
        {"ansi without colour", Terminal(false, TerminalDepth::TrueColour), kControls},
        {"json", Format(OutputFormat::Json)},
        {"minimessage", Format(OutputFormat::MiniMessage)},
        {"minimessage in one gradient tag", Compact()},
        {"legacy with &", Format(OutputFormat::Legacy), kGameCodes},
        {"legacy with the section sign", Format(OutputFormat::Legacy, kSection), kGameCodes},
        {"bukkit with &", Format(OutputFormat::Bukkit), kGameCodes},
        {"bukkit with the section sign", Format(OutputFormat::Bukkit, kSection), kGameCodes},
        {"a Skript-like template", Format(OutputFormat::Template, "&", "<##{hex}>{text}"), kSkriptRun},
        {"a braced template", Format(OutputFormat::Template, "&", "{{#{HEX}}}{text}"), kBracedRun},
        {"a template with text inside",
         Format(OutputFormat::Template, "&", "<font color=#{HEX}>{text}</font>")},
    };
    return kForms;
}

struct Variation {
    std::string name;
    std::function<void(FadeSettings&)> apply;
    bool wavy = false;  // only for the formats that can raise letters
};

const std::vector<Variation>& Variations() {
    static const std::vector<Variation> kVariations = {
        {"as it comes", [](FadeSettings&) {}},
        {"bold", [](FadeSettings& s) { s.format.style = TextStyle::Bold; }},
        {"struck", [](FadeSettings& s) { s.format.style = TextStyle::Strike; }},
        {"italic, by clusters",
         [](FadeSettings& s) {
             s.format.style = TextStyle::Italic;
             s.grouping = Grouping::Clusters;
         }},
        {"wavy", [](FadeSettings& s) { s.format.wavy = true; }, true},
        {"wavy, underlined, by clusters",
         [](FadeSettings& s) {
             s.format.wavy = true;
             s.format.style = TextStyle::Underline;
             s.grouping = Grouping::Clusters;
         },
         true},
        {"OKLab", [](FadeSettings& s) { s.ramp.space = MixingSpace::Oklab; }},
        {"two colours",
         [](FadeSettings& s) {
             s.ramp.colours = {0x0000FF, 0xFF0000};
         }},
        {"five colours",
         [](FadeSettings& s) {
             s.ramp.colours = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000};
         }},
        {"sixteen colours",
         [](FadeSettings& s) {
             s.ramp.colours.clear();
             for (ColourValue k = 0; k < 16; ++k) s.ramp.colours.push_back(k * 0x100F11);
         }},
        {"the announcement", [](FadeSettings& s) { s.ramp.announce = true; }},
        {"a step of three", [](FadeSettings& s) { s.ramp.step = 3; }},
        {"MiniMessage's ramp with a phase",
         [](FadeSettings& s) {
             s.ramp.kind = RampKind::MiniMessage;
             s.ramp.phase = 0.4;
         }},
    };
    return kVariations;
}

// The rows of the written line, without their line endings.
std::vector<std::string_view> Rows(const std::string& written) {
    std::vector<std::string_view> rows;
    std::string_view rest = written;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        rows.push_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return rows;
}

TEST(TextReader, ReadsBackWhatEveryFormatWrites) {
    for (const Form& form : Forms()) {
        ASSERT_EQ(WhyNotReadable(form.format), std::nullopt) << form.name;
        for (const Variation& variation : Variations()) {
            if (variation.wavy && !CanShowWave(form.format.format)) continue;
            FadeSettings settings;
            settings.format = form.format;
            variation.apply(settings);
            // With the wave every group is a run of its own, so the writer's tags cut a text's own
            // BBCode tags apart.
            const unsigned cannotCarry =
                settings.format.wavy ? form.cannotCarry & ~kBbCodeTags : form.cannotCarry;
            const TextReader reader(settings.format, settings.grouping);
            for (const Sample& sample : Samples()) {
                if ((sample.holds & cannotCarry) != 0) continue;
                SCOPED_TRACE(form.name + ", " + variation.name + ": " + sample.name);
                const std::string written = test::Faded(settings, sample.text);
                const std::vector<std::string_view> rows = Rows(written);
                ASSERT_EQ(rows.size(), reader.RowsPerLine()) << written;
                EXPECT_EQ(reader.Read(rows), sample.text) << written;
            }
        }
    }
}

// The texts left out above do not come back once they are one run, in one colour: the exclusions
// are needed.
TEST(TextReader, TheTextsAFormatCannotCarryDoNotComeBack) {
    for (const Form& form : Forms()) {
        const TextReader reader(form.format);
        for (const Sample& sample : Samples()) {
            if ((sample.holds & form.cannotCarry) == 0) continue;
            FadeSettings settings;
            settings.format = form.format;
            settings.ramp.colours = {0x808080, 0x808080};
            const std::string written = test::Faded(settings, sample.text);
            EXPECT_NE(reader.Read(Rows(written)), sample.text) << form.name << ": " << sample.name;
        }
    }
}

// A control character comes back from the terminal as its caret form, as it stands: on a wavy line
// too, where its form stands together on one row.
TEST(TextReader, ReadsAWavyLinesControlsAsTheirCaretForm) {
    const std::string controls = "bell\x07 escape\x1b[31m DEL\x7f C1\xC2\x85 ^";
    for (const Grouping grouping : {Grouping::CodePoints, Grouping::Clusters}) {
        FadeSettings flat;
        flat.format = Format(OutputFormat::Ansi);
        flat.grouping = grouping;
        FadeSettings wavy = flat;
        wavy.format.wavy = true;
        const std::optional<std::string> caretForms =
            TextReader(flat.format, grouping).Read(Rows(test::Faded(flat, controls)));
        ASSERT_EQ(caretForms, "bell^G escape^[[31m DEL^? C1M-^E ^");
        EXPECT_EQ(TextReader(wavy.format, grouping).Read(Rows(test::Faded(wavy, controls))), caretForms);
    }
    // Groups on both sides of one no column wide stand together on one row, and are not taken for a
    // control's caret form.
    FadeSettings wavy;
    wavy.format = Format(OutputFormat::Ansi);
    wavy.format.wavy = true;
    for (const std::string text : {"x^\u200BA", "xM\u200B-x^\u200BA"}) {
        EXPECT_EQ(TextReader(wavy.format).Read(Rows(test::Faded(wavy, text))), text) << text;
    }
}

// What reading a stream of lines back gave: the texts, and the numbers of the lines refused.
struct ReadBack {
    std::string texts;
    std::vector<std::size_t> refused;
    bool operator==(const ReadBack&) const = default;
};

// The first line of `rest`, taken off it, without its "\n" or "\r\n".
std::string_view NextLine(std::string_view& rest) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(line.size() + 1);
    return WithoutCarriageReturn(line);
}

// The lines of `input` (every one ended) read back one at a time, or as many at once as the reader
// takes and each of the others alone, as the command reads them.
ReadBack ReadLines(const FormatSettings& format, std::string_view input, bool manyAtOnce) {
    ReadBack read;
    StringSink sink;
    OutputBuffer output(sink);
    LinesReadBack reader(format, Grouping::CodePoints);
    std::size_t number = 0;
    while (!input.empty()) {
        if (manyAtOnce) {
            const LinesTaken taken = reader.TakeLines(input, output);
            input.remove_prefix(taken.bytes);
            number += taken.lines;
            if (input.empty()) break;
        }
        ++number;
        if (reader.Take(NextLine(input), output) == LinesReadBack::Taken::NotValid)
            read.refused.push_back(number);
    }
    output.Flush();
    read.texts = sink.text;
    return read;
}

// Lines read back many at once come back as they do one at a time: every sample a format carries,
// "\n" and "\r\n" in turn, with lines among them that some formats refuse, and lines that are not
// UTF-8, which every format refuses.
TEST(LinesReadBack, ReadsManyLinesAtOnceAsOneAtATime) {
    const std::vector<std::string> others = {"a\xFF", "<#12", "&#12345", "[\"x",
                                             "<span style=\"color:#FF0000\">"};
    for (const Form& form : Forms()) {
        FadeSettings settings;
        settings.format = form.format;
        std::string input;
        std::size_t lines = 0;
        std::vector<std::size_t> notUtf8;
        for (const Sample& sample : Samples()) {
            if ((sample.holds & form.cannotCarry) != 0) continue;
            input += test::Faded(settings, sample.text);
            if (++lines % 4 == 3) input.insert(input.size() - 1, "\r");
            const std::string& other = others[lines / 2 % others.size()];
            input += other + "\n";
            ++lines;
            if (other == others[0]) notUtf8.push_back(lines);
        }
        SCOPED_TRACE(form.name);
        const ReadBack alone = ReadLines(form.format, input, false);
        EXPECT_EQ(ReadLines(form.format, input, true), alone);
        for (const std::size_t number : notUtf8)
            EXPECT_NE(std::find(alone.refused.begin(), alone.refused.end(), number), alone.refused.end())
                << number;
    }
}

}  // namespace
}  // namespace hue

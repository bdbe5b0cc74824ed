// Feeds random settings and random bytes through hue-fade's whole line path (decoding, grouping, the
// ramp and every writer) and checks what comes out: valid UTF-8; for JSON, an array of components
// that parses and whose texts are the line's; for the terminal, no raw control character; for the
// chat's own fade, exactly the length the engine predicts. Then it reads the written line back with
// the same settings and checks the text comes back, where the format can carry it; and reads the raw
// line as a line of some format, which may be anything but must not crash and gives UTF-8 or nothing.
// The bytes as a file of lines, too: faded, and read back, many lines at once as one at a time.
// Any other fault is the sanitizers'.
//
// Input: format (and the format the raw line is read as), flags, style (and the code character, the
// compact form and the template), the number of colours (and the ramp, its phase, the step and the
// length limit), three bytes per colour, then the line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fade/five_colour_fade.h"
#include "fade/utf8.h"
#include "tools/hue-fade/bytes/line_end.h"
#include "tools/hue-fade/bytes/utf16_length.h"
#include "tools/hue-fade/bytes/visible_controls.h"
#include "tools/hue-fade/hue_fade.h"
#include "tools/hue-fade/reading/lines_read_back.h"
#include "tools/hue-fade/reading/text_reader.h"
#include "tools/hue-fade/text/grapheme_clusters.h"
#include "tools/hue-fade/text/terminal_width.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// A JSON reader just strong enough for one line of text components: it parses the array and
// gathers the decoded "text" of every component.
class JsonLine {
  public:
    explicit JsonLine(std::string_view json) : json_(json) {}

    // False when the line is not a JSON array of strings and objects of strings and true.
    bool Parse(std::string& texts) {
        if (!Take('[')) return false;
        do {
            if (Peek() == '"') {
                std::string text;
                if (!String(text)) return false;
                texts += text;
            } else if (!Component(texts)) {
                return false;
            }
        } while (Take(','));
        return Take(']') && at_ == json_.size();
    }

  private:
    char Peek() const { return at_ < json_.size() ? json_[at_] : '\0'; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    bool Component(std::string& texts) {
        if (!Take('{')) return false;
        do {
            std::string key, value;
            if (!String(key) || !Take(':')) return false;
            if (json_.substr(at_, 4) == "true") {
                at_ += 4;
            } else if (!String(value)) {
                return false;
            }
            if (key == "text") texts += value;
        } while (Take(','));
        return Take('}');
    }
    bool String(std::string& out) {
        if (!Take('"')) return false;
        while (at_ < json_.size() && json_[at_] != '"') {
            const auto c = static_cast<unsigned char>(json_[at_++]);
            if (c < 0x20) return false;  // JSON takes no raw control character in a string
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            const char escape = Peek();
            ++at_;
            if (escape == '"' || escape == '\\' || escape == '/') {
                out += escape;
            } else if (escape == 'u' && at_ + 4 <= json_.size()) {
                const unsigned long unit =
                    std::strtoul(std::string(json_.substr(at_, 4)).c_str(), nullptr, 16);
                if (unit >= 0x20) return false;  // only controls are escaped so
                out += static_cast<char>(unit);
                at_ += 4;
            } else {
                return false;
            }
        }
        return Take('"');
    }

    std::string_view json_;
    std::size_t at_ = 0;
};

// No C0 control but tab and newline, no DEL and no C1 control, once our own colour escapes
// ("ESC[0" ... "m") are taken out.
bool HasNoRawControls(const hue::Text& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == 0x1B && i + 2 < text.size() && text[i + 1] == '[' && text[i + 2] == '0') {
            while (i < text.size() && text[i] != 'm') ++i;
            continue;
        }
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return false;
    }
    return true;
}

// Templates in which what stands between two runs' texts starts with a literal, and no literal is a
// hex digit: a text that holds none of the literals' characters cannot be taken for a run's edge.
constexpr std::string_view kTemplates[] = {"<##{hex}>{text}", "{{#{HEX}}}{text}", "[{HEX}]{text}[/c]"};

// The characters of a template's literals, "{{" and "}}" as the braces they stand for.
std::string LiteralCharacters(std::string_view runTemplate) {
    std::string literals;
    for (std::size_t i = 0; i < runTemplate.size(); ++i) {
        if (runTemplate.substr(i).starts_with("{text}") || runTemplate.substr(i).starts_with("{hex}") ||
            runTemplate.substr(i).starts_with("{HEX}")) {
            i = runTemplate.find('}', i);
            continue;
        }
        literals += runTemplate[i];
    }
    return literals;
}

// Whether a text comes back from its line in the format: what the formats cannot carry is left out.
bool CarriesBack(const hue::FadeSettings& settings, const hue::Text& text) {
    // A line never holds its line ending.
    if (std::ranges::find(text, U'\n') != text.end()) return false;
    const hue::FormatSettings& format = settings.format;
    auto holds = [&text](auto predicate) { return std::ranges::any_of(text, predicate); };
    switch (format.format) {
        case hue::OutputFormat::Html:
            // Control characters are written in caret form.
            return !holds(hue::IsShownAsCaret);
        case hue::OutputFormat::Ansi: {
            if (holds(hue::IsShownAsCaret)) return false;
            if (!format.wavy || settings.grouping != hue::Grouping::Clusters) return true;
            // A cluster no column wide leaves no blank between its neighbours on a row, where they
            // may join into one cluster.
            std::vector<std::size_t> ends;
            hue::FindGraphemeClusters(text, ends);
            std::size_t start = 0;
            for (const std::size_t end : ends) {
                const hue::TextView group = hue::TextView(text).substr(start, end - start);
                if (group != U"\t" && hue::GroupColumns(group) == 0) return false;
                start = end;
            }
            return true;
        }
        case hue::OutputFormat::BbCode: {
            // BBCode has no escapes: a text's own tag inside a run is a tag. With the wave every
            // character is a run of its own.
            const auto open = std::ranges::find(text, U'[');
            return format.wavy || std::find(open, text.end(), U']') == text.end();
        }
        case hue::OutputFormat::Legacy:
        case hue::OutputFormat::Bukkit:
            // Nor have the codes: a text's own code character before a code is a code.
            for (std::size_t i = 0; i + 1 < text.size(); ++i) {
                if (text[i] != U'&' && text[i] != U'\u00A7') continue;
                const char32_t next = text[i + 1] | 0x20;  // ASCII letters in lower case
                if ((next >= '0' && next <= '9') || (next >= 'a' && next <= 'f') ||
                    (next >= 'k' && next <= 'o') || next == 'r' || next == 'x' || text[i + 1] == '#')
                    return false;
            }
            return true;
        case hue::OutputFormat::Template: {
            const std::string literals = LiteralCharacters(format.runTemplate);
            return !holds([&literals](char32_t c) {
                return c < 0x80 && literals.find(static_cast<char>(c)) != std::string::npos;
            });
        }
        default:
            return true;
    }
}

// The rows of a written line, without its last line ending.
std::vector<std::string_view> RowsOf(std::string_view written) {
    std::vector<std::string_view> rows;
    written.remove_suffix(1);
    while (true) {
        const std::size_t end = written.find('\n');
        rows.push_back(written.substr(0, end));
        if (end == std::string_view::npos) return rows;
        written.remove_prefix(end + 1);
    }
}

// Reads any bytes as a line of the format, in as many rows as it takes (cut at the first newlines,
// empty where there are too few).
void ReadRawLine(const hue::FormatSettings& format, hue::Grouping grouping, std::string_view line) {
    const hue::TextReader reader(format, grouping);
    std::vector<std::string_view> rows;
    for (std::size_t r = 0; r + 1 < reader.RowsPerLine(); ++r) {
        const std::size_t end = line.find('\n');
        rows.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
    rows.push_back(line);
    const std::optional<std::string> text = reader.Read(rows);
    if (text) Check(hue::DecodeUtf8(*text).has_value());
}

// The first line of `rest`, taken off it, without its "\n" or "\r\n".
std::string_view NextLine(std::string_view& rest) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(line.size() + 1);
    return hue::WithoutCarriageReturn(line);
}

// The lines of `file` (every one ended) faded, or read back, one at a time by `one`, or as many at
// once as `many` takes and each of the others alone; what was written and the lines refused.
template <class OneFn, class ManyFn>
std::string Taken(std::string_view file, OneFn one, ManyFn many, bool manyAtOnce) {
    hue::StringSink sink;
    hue::OutputBuffer output(sink);
    std::string refused;
    for (std::size_t number = 0; !file.empty();) {
        if (manyAtOnce) {
            const hue::LinesTaken taken = many(file, output);
            file.remove_prefix(taken.bytes);
            number += taken.lines;
            if (file.empty()) break;
        }
        ++number;
        if (!one(NextLine(file), output)) refused += std::to_string(number) + " ";
    }
    output.Flush();
    return refused + "\n" + sink.text;
}

void CheckManyLinesAtOnce(const hue::FadeSettings& settings, const hue::FormatSettings& rawFormat,
                          std::string_view bytes) {
    const std::string file = std::string(bytes) + "\n";
    const auto fade = [&settings, &file](bool manyAtOnce) {
        hue::LineFader fader(settings);
        return Taken(
            file,
            [&](std::string_view line, hue::OutputBuffer& output) { return bool(fader.Fade(line, output)); },
            [&](std::string_view lines, hue::OutputBuffer& output) { return fader.FadeLines(lines, output); },
            manyAtOnce);
    };
    Check(fade(true) == fade(false));
    const auto readBack = [&settings, &rawFormat, &file](bool manyAtOnce) {
        hue::LinesReadBack reader(rawFormat, settings.grouping);
        return Taken(
            file,
            [&](std::string_view line, hue::OutputBuffer& output) {
                return reader.Take(line, output) != hue::LinesReadBack::Taken::NotValid;
            },
            [&](std::string_view lines, hue::OutputBuffer& output) {
                return reader.TakeLines(lines, output);
            },
            manyAtOnce);
    };
    Check(readBack(true) == readBack(false));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    hue::FadeSettings settings;
    hue::FormatSettings& format = settings.format;
    format.format = static_cast<hue::OutputFormat>(data[0] % 9);
    const std::uint8_t flags = data[1];
    format.wavy = (flags & 1) != 0 && hue::CanShowWave(format.format);
    settings.grouping = (flags & 2) != 0 ? hue::Grouping::Clusters : hue::Grouping::CodePoints;
    settings.ramp.space = (flags & 4) != 0 ? hue::MixingSpace::Oklab : hue::MixingSpace::Rgb;
    settings.ramp.announce = (flags & 8) != 0;
    settings.invalid = (flags & 16) != 0 ? hue::InvalidInput::Replace : hue::InvalidInput::Error;
    format.terminal.coloured = (flags & 32) != 0;
    format.terminal.depth = static_cast<hue::TerminalDepth>((flags >> 6) % 3);
    format.style = static_cast<hue::TextStyle>(data[2] % 5);
    const unsigned extras = data[2] / 5u;
    if ((extras & 1) != 0) format.codeCharacter = "\xC2\xA7";
    format.compact = (extras & 2) != 0 && format.format == hue::OutputFormat::MiniMessage;
    format.runTemplate = kTemplates[extras / 4 % std::size(kTemplates)];
    const std::size_t count = 2 + data[3] % 15;
    if (size < 4 + 3 * count) return 0;
    settings.ramp.colours.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* c = data + 4 + 3 * k;
        settings.ramp.colours.push_back(hue::ComposeColour(c[0], c[1], c[2]));
    }
    const std::string_view line(reinterpret_cast<const char*>(data) + 4 + 3 * count, size - 4 - 3 * count);
    // The ramp and the fit, from what the number of colours leaves of its byte.
    const unsigned fit = data[3] / 15u;
    if ((fit & 1) != 0) settings.ramp.kind = hue::RampKind::MiniMessage;
    if ((fit & 16) != 0) settings.ramp.phase = std::clamp((data[4] - 128) / 127.0, -1.0, 1.0);
    if (!format.compact) {
        settings.ramp.step = 1 + (fit >> 1) % 4;
        if ((fit & 8) != 0) settings.maxLength = 1 + size % 256;
    }

    hue::StringSink sink;
    hue::OutputBuffer output(sink);
    hue::LineFader fader(settings);
    const hue::FadeResult result = fader.Fade(line, output);
    output.Flush();
    const std::string& out = sink.text;
    if (result.outcome == hue::FadeResult::Outcome::TooLong) {
        Check(settings.maxLength && result.neededLength > *settings.maxLength && out.empty());
        return 0;
    }
    const bool faded = static_cast<bool>(result);

    hue::FormatSettings rawFormat = format;
    rawFormat.format = static_cast<hue::OutputFormat>(data[0] / 9 % 9);
    rawFormat.wavy = (flags & 1) != 0;
    ReadRawLine(rawFormat, settings.grouping, line);
    CheckManyLinesAtOnce(settings, rawFormat, line);

    const std::optional<hue::Text> input = hue::DecodeUtf8(line);
    Check(faded == (input.has_value() || settings.invalid == hue::InvalidInput::Replace));
    if (!faded) {
        Check(out.empty());
        return 0;
    }
    const std::optional<hue::Text> written = hue::DecodeUtf8(out);
    Check(written.has_value());
    Check(!out.empty() && out.back() == '\n');
    if (settings.maxLength) Check(hue::Utf16Length(out) - 1 <= *settings.maxLength);

    if (format.format == hue::OutputFormat::Json) {
        std::string texts;
        Check(JsonLine(std::string_view(out).substr(0, out.size() - 1)).Parse(texts));
        if (input) Check(texts == line);
    }
    if (format.format == hue::OutputFormat::Ansi) Check(HasNoRawControls(*written));
    if (format.format == hue::OutputFormat::Chat && input && count == 5 && !settings.ramp.announce &&
        settings.ramp.kind == hue::RampKind::Chat && settings.ramp.step == 1 && !settings.maxLength &&
        settings.ramp.space == hue::MixingSpace::Rgb && settings.grouping == hue::Grouping::CodePoints) {
        const std::size_t styleTag = hue::ChatStyleTag(format.style).size();
        Check(out.size() == styleTag + hue::FadeMarkupLength(*input, format.wavy) + 1);
    }
    if (input && CarriesBack(settings, *input)) {
        const std::vector<std::string_view> rows = RowsOf(out);
        Check(hue::TextReader(format, settings.grouping).Read(rows) == line);
    }
    return 0;
}

#include "tools/hue-fade/formats/game_writer.h"

#include <cstring>

#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/bytes/hex_digits.h"
#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/bytes/run_bytes.h"
#include "tools/hue-fade/bytes/utf16_length.h"
#include "tools/hue-fade/formats/code_point_line.h"
#include "tools/hue-fade/formats/minimessage_text.h"

namespace hue {
namespace {

// Runs of two groups cost more to write than their openings, runs of three less.
constexpr double kLongestAverageOpenedRun = 2.5;

struct GameStyle {
    std::string_view json;  // the parent component's field
    char code;              // written after every colour code with the code character; or none
};

const GameStyle& GameFormOf(TextStyle style) {
    static constexpr GameStyle kForms[] = {
        {"", 0},
        {"\"bold\":true", 'l'},
        {"\"italic\":true", 'o'},
        {"\"strikethrough\":true", 'm'},
        {"\"underlined\":true", 'n'},
    };
    return kForms[static_cast<int>(style)];
}

// Two characters in front of the colour's digits, in one word.
constexpr std::uint64_t Prefix(char first, char second) {
    return static_cast<unsigned char>(first) | (std::uint64_t{static_cast<unsigned char>(second)} << 8);
}

// A JSON string's character: quote, backslash and the controls below U+0020 escaped, the rest as it
// is (JSON takes DEL, C1 controls and every other code point unescaped). At most 6 bytes.
char* PutJsonCharacter(char* out, char32_t c) {
    if (c == '"' || c == '\\') {
        *out++ = '\\';
        *out++ = static_cast<char>(c);
        return out;
    }
    if (c < 0x20) {
        static constexpr char kDigits[] = "0123456789abcdef";
        out = Put(out, "\\u00");
        *out++ = kDigits[c >> 4];
        *out++ = kDigits[c & 0xF];
        return out;
    }
    return PutCharacter(out, c);
}

constexpr EscapedAscii kJsonEscapes = {{'"', '\\', 0}, true};
// What a line's text may take in JSON: six bytes for a control character's escape, and for each
// code point or byte at most as much (a character beyond ASCII is its UTF-8), and sixteen more for
// the copies sixteen bytes at a time.
std::size_t JsonTextRoom(const GroupedLine& line) { return line.text.size() * 6 + 16; }
std::size_t JsonTextRoom(std::string_view bytes) { return bytes.size() * 6 + 16; }
constexpr std::size_t kJsonRunMaxLength = 64;
constexpr std::size_t kMostKeptRunOpenings = 1 << 16;

}  // namespace

GameWriter::GameWriter(const FormatSettings& settings, const LineRamp& ramp)
    : format_(settings.format), style_(settings.style), codeCharacter_(settings.codeCharacter), ramp_(ramp) {}

GroupOpening GameWriter::OpeningOf(std::uint64_t hexDigits) const {
    GroupOpening opening{};
    char* out = opening.text;
    if (format_ == OutputFormat::MiniMessage) {
        out = PutWord(out, Prefix('<', '#') | (hexDigits << 16), 8);
        *out++ = '>';
    } else if (format_ == OutputFormat::Legacy) {
        out = Put(out, codeCharacter_);
        *out++ = '#';
        out = PutWord(out, hexDigits, 6);
    } else {
        // Bukkit: "&x", then every digit in lower case after its own code character.
        out = Put(out, codeCharacter_);
        *out++ = 'x';
        const std::uint64_t lower = LowerHexDigits(hexDigits);
        for (int k = 0; k < 6; ++k) {
            out = Put(out, codeCharacter_);
            *out++ = static_cast<char>((lower >> (8 * k)) & 0xFF);
        }
    }
    if (format_ != OutputFormat::MiniMessage && GameFormOf(style_).code != 0) {
        out = Put(out, codeCharacter_);
        *out++ = GameFormOf(style_).code;
    }
    opening.length = static_cast<std::uint32_t>(out - opening.text);
    return opening;
}

std::optional<std::size_t> GameWriter::RunLength(ColourValue colour) const {
    // {"text":"","color":"#RRGGBB"} and the comma before it.
    if (format_ == OutputFormat::Json) return 30;
    // The opening is ASCII but for the code character, which is one unit whatever its bytes.
    const GroupOpening opening = OpeningOf(HexDigits(colour));
    return Utf16Length(std::string_view(opening.text, opening.length));
}

void GameWriter::Make(std::size_t length, Kept& kept) {
    kept.runs.clear();
    kept.openings.clear();
    kept.runOpenings.clear();
    kept.laidOut.Clear();
    const bool isShort = format_ != OutputFormat::Json && LengthCache<Kept>::IsKept(length);
    colourRuns_.clear();
    if (isShort) {
        ramp_.Colours(length, colours_);
        AppendRuns(colours_, 0, colourRuns_);
    } else {
        RampRuns(ramp_, length, {}, colourRuns_);
    }
    // An opening for every group where the colour changes often; colours that last longer keep
    // their runs.
    if (format_ != OutputFormat::Json &&
        KeepsGroupOpenings(length, colourRuns_.size(), kLongestAverageOpenedRun)) {
        OpenRuns(
            length, colourRuns_,
            [this](std::size_t k) { return OpeningOf(HexDigits(colourRuns_[k].colour)); }, kept.openings);
        if (isShort) kept.laidOut.LayOut(kept.openings);
        return;
    }
    for (const ColourRun& run : colourRuns_) kept.runs.push_back({HexDigits(run.colour), run.end});
    if (format_ == OutputFormat::Json) {
        if (LengthCache<Kept>::IsKept(length)) LayOutJson(kept);
        return;
    }
    // The codes are made of a few pieces each; a long line keeps them whole, 32 bytes a run. A short
    // line's runs are laid out with their openings.
    const bool codes = format_ == OutputFormat::Legacy || format_ == OutputFormat::Bukkit;
    const bool keepsOpenings = codes && kept.runs.size() <= kMostKeptRunOpenings;
    if (!keepsOpenings && !isShort) return;
    std::size_t start = 0;
    for (const HexRun& run : kept.runs) {
        const GroupOpening opening = OpeningOf(run.hexDigits);
        if (keepsOpenings) kept.runOpenings.push_back(opening);
        if (isShort) {
            kept.laidOut.AddMarkup(std::string_view(opening.text, opening.length));
            kept.laidOut.AddCharacters(run.end - start);
        }
        start = run.end;
    }
    if (isShort) kept.laidOut.Finish();
}

// A JSON array of text components, one per run: {"text":"...","color":"#RRGGBB"}. A style is set
// once, on a first component of no text that the others inherit from. An empty line is [""], the
// empty text.
void GameWriter::LayOutJson(Kept& kept) const {
    LineLayout& layout = kept.laidOut;
    const std::string_view style = GameFormOf(style_).json;
    layout.AddMarkup("[");
    if (!style.empty()) {
        layout.AddMarkup("{\"text\":\"\",");
        layout.AddMarkup(style);
        layout.AddMarkup("}");
    }
    std::size_t start = 0;
    for (const HexRun& run : kept.runs) {
        if (start > 0 || !style.empty()) layout.AddMarkup(",");
        layout.AddMarkup("{\"text\":\"");
        layout.AddCharacters(run.end - start);
        char colour[8];
        PutWord(colour, run.hexDigits, 6);
        layout.AddMarkup("\",\"color\":\"#");
        layout.AddMarkup(std::string_view(colour, 6));
        layout.AddMarkup("\"}");
        start = run.end;
    }
    if (kept.runs.empty() && style.empty()) layout.AddMarkup("\"\"");
    layout.AddMarkup("]");
    layout.Finish();
}

template <class Line>
void GameWriter::WriteJson(const Line& line, const Kept& kept, OutputBuffer& output) const {
    const std::string_view style = GameFormOf(style_).json;
    char* out = output.Reserve(style.size() + 16 + kept.runs.size() * kJsonRunMaxLength + JsonTextRoom(line) +
                               8 + kWordScratch);
    *out++ = '[';
    bool first = true;
    if (!style.empty()) {
        out = Put(out, "{\"text\":\"\",");
        out = Put(out, style);
        *out++ = '}';
        first = false;
    }
    auto texts = RunTextsOf(line);
    for (const HexRun& run : kept.runs) {
        if (!first) *out++ = ',';
        first = false;
        out = Put(out, "{\"text\":\"");
        out = texts.Put(out, run.end, kJsonEscapes, PutJsonCharacter);
        out = Put(out, "\",\"color\":\"#");
        out = PutWord(out, run.hexDigits | (std::uint64_t{'"'} << 48), 7);
        *out++ = '}';
    }
    if (first) out = Put(out, "\"\"");
    out = Put(out, "]\n");
    output.Commit(out);
}

// MiniMessage: the style's tag at the start, <#RRGGBB> before every run; '<' and '\' escaped.
template <class Line>
void GameWriter::WriteMiniMessage(const Line& line, const Kept& kept, OutputBuffer& output) const {
    const std::string_view style = MiniMessageStyleTag(style_);
    char* out = output.Reserve(style.size() + (kept.runs.size() + kept.openings.size()) * 9 + TextRoom(line) +
                               1 + sizeof(GroupOpening));
    out = Put(out, style);
    if (!kept.openings.empty()) {
        out = PutOpeningsLine(out, line, kept.openings.data(), PutMiniMessageCharacter);
    } else {
        auto texts = RunTextsOf(line);
        for (const HexRun& run : kept.runs) {
            out = PutWord(out, Prefix('<', '#') | (run.hexDigits << 16), 8);
            *out++ = '>';
            out = texts.Put(out, run.end, kMiniMessageEscapes, PutMiniMessageCharacter);
        }
    }
    *out++ = '\n';
    output.Commit(out);
}

// Legacy or Bukkit colour codes before every run and the style's code after each, since a colour
// code ends the style. The codes have no escapes: the text passes as it is.
template <class Line>
void GameWriter::WriteCodes(const Line& line, const Kept& kept, OutputBuffer& output) const {
    char* out = output.Reserve((kept.runs.size() + kept.openings.size()) * sizeof(GroupOpening) +
                               TextRoom(line) + 1 + sizeof(GroupOpening));
    if (!kept.openings.empty()) {
        out = PutOpeningsLine(out, line, kept.openings.data(), PutCharacter);
    } else {
        auto texts = RunTextsOf(line);
        auto put = [&out, &texts](const GroupOpening& opening, std::size_t end) {
            // Copied whole, and on by its length: the next write covers the rest.
            std::memcpy(out, &opening, sizeof opening);
            out += opening.length;
            out = texts.Put(out, end, kNoEscapes, PutCharacter);
        };
        if (!kept.runOpenings.empty()) {
            const GroupOpening* opening = kept.runOpenings.data();
            for (const HexRun& run : kept.runs) put(*opening++, run.end);
        } else {
            for (const HexRun& run : kept.runs) put(OpeningOf(run.hexDigits), run.end);
        }
    }
    *out++ = '\n';
    output.Commit(out);
}

LineWriter::ByteLines GameWriter::TakesBytes() const { return ByteLines::CodePoints; }

bool GameWriter::WriteBytes(std::string_view bytes, OutputBuffer& output) {
    return WriteCodePointLine(
        bytes, kept_, Maker(),
        [this, bytes, &output](const Kept& kept) {
            return WriteLaidOutLine(output, LaidOutPrefix(), bytes, kept.laidOut, LaidOutEscapes());
        },
        [this, bytes, &output](const Kept& kept) { WriteLine(bytes, kept, output); });
}

LinesTaken GameWriter::WriteLines(std::string_view lines, OutputBuffer& output) {
    return WriteLaidOutLines(lines, kept_, Maker(), LaidOutPrefix(), LaidOutEscapes(), output);
}

void GameWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    WriteLine(line, kept_.For(line.GroupCount(), Maker()), output);
}

template <class Line>
void GameWriter::WriteLine(const Line& line, const Kept& kept, OutputBuffer& output) const {
    switch (format_) {
        case OutputFormat::Json:
            return WriteJson(line, kept, output);
        case OutputFormat::MiniMessage:
            return WriteMiniMessage(line, kept, output);
        default:
            return WriteCodes(line, kept, output);
    }
}

std::string_view GameWriter::LaidOutPrefix() const {
    return format_ == OutputFormat::MiniMessage ? MiniMessageStyleTag(style_) : "";
}

const EscapedAscii& GameWriter::LaidOutEscapes() const {
    switch (format_) {
        case OutputFormat::Json:
            return kJsonEscapes;
        case OutputFormat::MiniMessage:
            return kMiniMessageEscapes;
        default:
            return kNoEscapes;
    }
}

}  // namespace hue

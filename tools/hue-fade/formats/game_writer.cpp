#include "tools/hue-fade/formats/game_writer.h"

#include <cstring>

#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/bytes/hex_digits.h"
#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/bytes/run_bytes.h"
#include "tools/hue-fade/bytes/utf16_length.h"
#include "tools/hue-fade/formats/minimessage_text.h"

namespace hue {
namespace {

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

constexpr EscapedAscii kJsonEscapes = {'"', '\\', 0};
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
    // A short line whose colour changes at most of its groups keeps an opening for every group (none
    // where the colour stays); one whose colours last longer, as with a step, keeps its runs.
    const bool isShort = format_ != OutputFormat::Json && LengthCache<Kept>::IsKept(length);
    if (isShort) {
        ramp_.Colours(length, colours_);
        std::size_t changes = 0;
        for (std::size_t i = 1; i < length; ++i) changes += colours_[i] != colours_[i - 1];
        if (2 * changes >= length) {
            kept.openings.resize(length);
            for (std::size_t i = 0; i < length; ++i) {
                const bool keepsColour = i > 0 && colours_[i] == colours_[i - 1];
                kept.openings[i] = keepsColour ? GroupOpening{} : OpeningOf(HexDigits(colours_[i]));
            }
            kept.laidOut.LayOut(kept.openings);
            return;
        }
        colourRuns_.clear();
        AppendRuns(colours_, 0, colourRuns_);
    } else {
        RampRuns(ramp_, length, {}, colourRuns_);
    }
    for (const ColourRun& run : colourRuns_) kept.runs.push_back({HexDigits(run.colour), run.end});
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

template <class WriteRunFn>
void GameWriter::ForEachRun(const GroupedLine& line, const std::vector<HexRun>& runs, WriteRunFn&& writeRun) {
    const char32_t* const text = line.text.data();
    std::size_t start = 0;  // in code points
    for (const HexRun& run : runs) {
        const std::size_t end = line.GroupEnd(run.end - 1);
        writeRun(run.hexDigits, TextView(text + start, end - start));
        start = end;
    }
}

// A JSON array of text components, one per run: {"text":"...","color":"#RRGGBB"}. A style is set
// once, on a first component of no text that the others inherit from. An empty line is [""], the
// empty text.
void GameWriter::WriteJson(const GroupedLine& line, const Kept& kept, OutputBuffer& output) const {
    const char32_t* const lineEnd = line.text.data() + line.text.size();
    RunBytes runBytes(line);
    const std::string_view style = GameFormOf(style_).json;
    char* out = output.Reserve(style.size() + 16 + kept.runs.size() * kJsonRunMaxLength +
                               line.text.size() * 6 + 8 + kWordScratch);
    *out++ = '[';
    bool first = true;
    if (!style.empty()) {
        out = Put(out, "{\"text\":\"\",");
        out = Put(out, style);
        *out++ = '}';
        first = false;
    }
    ForEachRun(line, kept.runs, [&](std::uint64_t hex, TextView text) {
        if (!first) *out++ = ',';
        first = false;
        out = Put(out, "{\"text\":\"");
        out = PutRunTextOrBytes(out, text, runBytes, lineEnd, kJsonEscapes, PutJsonCharacter);
        out = Put(out, "\",\"color\":\"#");
        out = PutWord(out, hex | (std::uint64_t{'"'} << 48), 7);
        *out++ = '}';
    });
    if (first) out = Put(out, "\"\"");
    out = Put(out, "]\n");
    output.Commit(out);
}

// MiniMessage: the style's tag at the start, <#RRGGBB> before every run; '<' and '\' escaped.
void GameWriter::WriteMiniMessage(const GroupedLine& line, const Kept& kept, OutputBuffer& output) const {
    const char32_t* const lineEnd = line.text.data() + line.text.size();
    RunBytes runBytes(line);
    const std::string_view style = MiniMessageStyleTag(style_);
    char* out = output.Reserve(style.size() + (kept.runs.size() + kept.openings.size()) * 9 +
                               line.text.size() * 5 + 1 + sizeof(GroupOpening));
    out = Put(out, style);
    if (!kept.openings.empty()) {
        out = PutOpeningsLine(out, line, kept.openings.data(), PutMiniMessageCharacter);
    } else {
        ForEachRun(line, kept.runs, [&](std::uint64_t hex, TextView text) {
            out = PutWord(out, Prefix('<', '#') | (hex << 16), 8);
            *out++ = '>';
            out =
                PutRunTextOrBytes(out, text, runBytes, lineEnd, kMiniMessageEscapes, PutMiniMessageCharacter);
        });
    }
    *out++ = '\n';
    output.Commit(out);
}

// Legacy or Bukkit colour codes before every run and the style's code after each, since a colour
// code ends the style. The codes have no escapes: the text passes as it is.
void GameWriter::WriteCodes(const GroupedLine& line, const Kept& kept, OutputBuffer& output) const {
    const char32_t* const lineEnd = line.text.data() + line.text.size();
    RunBytes runBytes(line);
    char* out = output.Reserve((kept.runs.size() + kept.openings.size()) * sizeof(GroupOpening) +
                               line.text.size() * 4 + 1 + sizeof(GroupOpening));
    if (!kept.openings.empty()) {
        out = PutOpeningsLine(out, line, kept.openings.data(), PutCharacter);
    } else {
        auto put = [&out, &runBytes, lineEnd](const GroupOpening& opening, TextView text) {
            // Copied whole, and on by its length: the next write covers the rest.
            std::memcpy(out, &opening, sizeof opening);
            out += opening.length;
            out = PutRunTextOrBytes(out, text, runBytes, lineEnd, kNoEscapes, PutCharacter);
        };
        if (!kept.runOpenings.empty()) {
            const GroupOpening* opening = kept.runOpenings.data();
            ForEachRun(line, kept.runs, [&](std::uint64_t, TextView text) { put(*opening++, text); });
        } else {
            ForEachRun(line, kept.runs, [&](std::uint64_t hex, TextView text) { put(OpeningOf(hex), text); });
        }
    }
    *out++ = '\n';
    output.Commit(out);
}

LineWriter::ByteLines GameWriter::TakesBytes() const {
    return format_ == OutputFormat::Json ? ByteLines::None : ByteLines::Ascii;
}

bool GameWriter::WriteBytes(std::string_view bytes, OutputBuffer& output) {
    // JSON keeps no layout, not even of an empty line; nor is a long line laid out (and its bytes
    // may be more than its groups, whose entry is kept in the same place).
    if (format_ == OutputFormat::Json || !LengthCache<Kept>::IsKept(bytes.size())) return false;
    const Kept& kept = kept_.For(bytes.size(), [this](std::size_t length, Kept& k) { Make(length, k); });
    if (format_ == OutputFormat::MiniMessage)
        return WriteLaidOutLine(output, MiniMessageStyleTag(style_), bytes, kept.laidOut,
                                kMiniMessageEscapes);
    return WriteLaidOutLine(output, "", bytes, kept.laidOut, kNoEscapes);
}

void GameWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    const Kept& kept = kept_.For(line.GroupCount(), [this](std::size_t length, Kept& k) { Make(length, k); });
    switch (format_) {
        case OutputFormat::Json:
            return WriteJson(line, kept, output);
        case OutputFormat::MiniMessage:
            return WriteMiniMessage(line, kept, output);
        default:
            return WriteCodes(line, kept, output);
    }
}

}  // namespace hue

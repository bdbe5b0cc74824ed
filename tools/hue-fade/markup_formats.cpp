// The tagged formats: chat markup, HTML, BBCode, and the Minecraft forms.
#include <cstdint>
#include <cstring>

#include "tools/hue-fade/faded_line.h"
#include "tools/hue-fade/hex_digits.h"
#include "tools/hue-fade/plain_ascii.h"
#include "tools/hue-fade/style_forms.h"
#include "tools/hue-fade/visible_controls.h"

namespace hue {
namespace {

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Stores the eight bytes of `word` and moves on by `length`; the rest is scratch that the next
// write covers, so every writer reserves 8 bytes more than it writes.
char* PutWord(char* out, std::uint64_t word, std::size_t length) {
    std::memcpy(out, &word, 8);
    return out + length;
}

constexpr std::size_t kScratch = 8;

char* PutCharacter(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
        return out;
    }
    return WriteUtf8(out, c);
}

// Every group gets its tags, then its code points unchanged: the chat shows them as they are.
void WriteChatLine(const FadedLine& line, Output& output) {
    const std::string_view styleTag = ChatStyleTag(line.style);
    char* out = output.Reserve(styleTag.size() + line.GroupCount() * kGroupTagsMaxLength +
                               line.text.size() * 4 + 1 + sizeof(GroupOpening));
    out = Put(out, styleTag);
    if (line.GroupsAreCodePoints() && !line.openings.empty()) {
        out = PutKeptOpeningsLine(out, line.text, line.openings.data(), PutCharacter);
    } else if (line.GroupsAreCodePoints() && !line.wavy) {
        // A long line keeps a colour for dozens of characters: its tags are made once per colour and
        // copied from there. Copied from the output rather than kept aside: tags written to a side
        // buffer and read back at once wait for the stores, which costs more than writing them.
        const char32_t* const text = line.text.data();
        const ColourValue* const colours = line.colours.data();
        const char* tags = out;
        std::size_t tagsLength = 0;
        for (std::size_t group = 0; group < line.text.size(); ++group) {
            if (group == 0 || colours[group] != colours[group - 1]) {
                tags = out;
                out = WriteGroupTags(out, colours[group], 0);
                tagsLength = static_cast<std::size_t>(out - tags);
            } else {
                std::memcpy(out, tags, tagsLength);
                out += tagsLength;
            }
            out = PutCharacter(out, text[group]);
        }
    } else if (line.GroupsAreCodePoints()) {
        for (std::size_t group = 0; group < line.text.size(); ++group) {
            out = WriteGroupTags(out, line.colours[group], line.Wave(group));
            out = PutCharacter(out, line.text[group]);
        }
    } else {
        for (std::size_t group = 0; group < line.GroupCount(); ++group) {
            out = WriteGroupTags(out, line.colours[group], line.Wave(group));
            for (const char32_t c : line.Group(group)) out = PutCharacter(out, c);
        }
    }
    *out++ = '\n';
    output.Commit(out);
}

// The tags of one format: a coloured run, and the raise of the wave inside it.
struct RunTags {
    std::string_view colourOpen, colourEnd, colourClose;  // colourOpen + "RRGGBB" + colourEnd
    std::string_view raiseOpen, raiseClose, lowerOpen, lowerClose;
};

constexpr RunTags kHtmlTags = {
    "<span style=\"color:#", "\">", "</span>", "<sup>", "</sup>", "<sub>", "</sub>"};
constexpr RunTags kBbCodeTags = {"[color=#", "]", "[/color]", "[sup]", "[/sup]", "[sub]", "[/sub]"};
constexpr std::size_t kRunTagsMaxLength = 20 + 6 + 2 + 7 + 5 + 6;

char* PutHtmlCharacter(char* out, char32_t c) {
    switch (c) {
        case '&':
            return Put(out, "&amp;");
        case '<':
            return Put(out, "&lt;");
        case '>':
            return Put(out, "&gt;");
        default:
            return IsShownAsCaret(c) ? WriteCaretForm(out, c) : PutCharacter(out, c);
    }
}

// Neighbouring groups of the same colour and raise share one run. Each group's characters are
// written by `putCharacter`, at most 6 bytes each.
template <class PutCharacterFn>
void WriteTaggedLine(const FadedLine& line, const RunTags& tags, std::string_view styleOpen,
                     std::string_view styleClose, PutCharacterFn putCharacter, Output& output) {
    char* out = output.Reserve(styleOpen.size() + styleClose.size() + line.GroupCount() * kRunTagsMaxLength +
                               line.text.size() * 6 + 1 + kScratch);
    out = Put(out, styleOpen);
    bool open = false;
    ColourValue runColour = 0;
    int runRaise = 0;
    auto closeRun = [&] {
        if (runRaise > 0) out = Put(out, tags.raiseClose);
        if (runRaise < 0) out = Put(out, tags.lowerClose);
        out = Put(out, tags.colourClose);
    };
    for (std::size_t group = 0; group < line.GroupCount(); ++group) {
        const ColourValue colour = line.colours[group];
        const int raise = RaiseOf(line.Wave(group));
        if (!open || colour != runColour || raise != runRaise) {
            if (open) closeRun();
            out = Put(out, tags.colourOpen);
            out = PutWord(out, line.HexDigitsOf(group), 6);
            out = Put(out, tags.colourEnd);
            if (raise > 0) out = Put(out, tags.raiseOpen);
            if (raise < 0) out = Put(out, tags.lowerOpen);
            open = true;
            runColour = colour;
            runRaise = raise;
        }
        for (const char32_t c : line.Group(group)) out = putCharacter(out, c);
    }
    if (open) closeRun();
    out = Put(out, styleClose);
    *out++ = '\n';
    output.Commit(out);
}

// Calls `writeRun(hexDigits, text)` for every run of neighbouring groups of one colour, in order,
// with the HexDigits of its colour.
template <class WriteRun>
void ForEachRun(const FadedLine& line, WriteRun&& writeRun) {
    // Plain locals: the writes through the writer's output pointer could alias anything reached
    // through `line`, and would make the compiler load its fields again for every run.
    const char32_t* const text = line.text.data();
    const std::size_t* const ends = line.groupEnds.data();
    const bool codePoints = line.GroupsAreCodePoints();
    std::size_t start = 0;  // in code points
    for (const ColourRun& run : line.runs) {
        const std::size_t end = codePoints ? run.end : ends[run.end - 1];
        writeRun(run.hexDigits, TextView(text + start, end - start));
        start = end;
    }
}

struct MinecraftStyle {
    std::string_view json;         // the component's field, after the colour
    std::string_view miniMessage;  // the tag at the start
    char legacy[3];                // the code after every colour code, two characters or none
};

const MinecraftStyle& MinecraftFormOf(TextStyle style) {
    static constexpr MinecraftStyle kForms[] = {
        {"", "", ""},
        {",\"bold\":true", "<b>", "&l"},
        {",\"italic\":true", "<i>", "&o"},
        {",\"strikethrough\":true", "<st>", "&m"},
        {",\"underlined\":true", "<u>", "&n"},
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

char* PutMiniMessageCharacter(char* out, char32_t c) {
    if (c == '<' || c == '\\') *out++ = '\\';
    return PutCharacter(out, c);
}

constexpr std::size_t kMinecraftRunMaxLength = 64;

// A JSON array of text components, one per run: {"text":"...","color":"#RRGGBB"} and the style's
// field. An empty line is [""], the empty text.
void WriteJsonLine(const FadedLine& line, Output& output) {
    const std::string_view style = MinecraftFormOf(line.style).json;
    char* out =
        output.Reserve(line.GroupCount() * kMinecraftRunMaxLength + line.text.size() * 6 + 8 + kScratch);
    *out++ = '[';
    bool first = true;
    ForEachRun(line, [&](std::uint64_t hex, TextView text) {
        if (!first) *out++ = ',';
        first = false;
        out = Put(out, "{\"text\":\"");
        out = PutRunText(out, text, '"', '\\', PutJsonCharacter);
        out = Put(out, "\",\"color\":\"#");
        out = PutWord(out, hex | (std::uint64_t{'"'} << 48), 7);
        if (!style.empty()) out = Put(out, style);
        *out++ = '}';
    });
    if (first) out = Put(out, "\"\"");
    out = Put(out, "]\n");
    output.Commit(out);
}

bool HasKeptOpenings(const FadedLine& line) { return !line.openings.empty() && line.GroupsAreCodePoints(); }

// MiniMessage: the style's tag at the start, <#RRGGBB> before every run; '<' and '\' escaped.
void WriteMiniMessageLine(const FadedLine& line, Output& output) {
    const std::string_view style = MinecraftFormOf(line.style).miniMessage;
    char* out = output.Reserve(style.size() + line.GroupCount() * 9 + line.text.size() * 5 + 1 +
                               sizeof(GroupOpening));
    out = Put(out, style);
    if (HasKeptOpenings(line)) {
        out = PutKeptOpeningsLine(out, line.text, line.openings.data(), PutMiniMessageCharacter);
        *out++ = '\n';
        return output.Commit(out);
    }
    ForEachRun(line, [&](std::uint64_t hex, TextView text) {
        out = PutWord(out, Prefix('<', '#') | (hex << 16), 8);
        *out++ = '>';
        out = PutRunText(out, text, '<', '\\', PutMiniMessageCharacter);
    });
    *out++ = '\n';
    output.Commit(out);
}

// &#RRGGBB before every run and the style's code after it, since a colour code ends the style. The
// scheme has no escapes: the text passes as it is.
void WriteLegacyLine(const FadedLine& line, Output& output) {
    char* out = output.Reserve(line.GroupCount() * 10 + line.text.size() * 4 + 1 + sizeof(GroupOpening));
    if (HasKeptOpenings(line)) {
        out = PutKeptOpeningsLine(out, line.text, line.openings.data(), PutCharacter);
        *out++ = '\n';
        return output.Commit(out);
    }
    const char* const style = MinecraftFormOf(line.style).legacy;
    const std::size_t styleLength = std::strlen(style);
    ForEachRun(line, [&](std::uint64_t hex, TextView text) {
        out = PutWord(out, Prefix('&', '#') | (hex << 16), 8);
        // Both bytes, then on by the style's length: the next write covers what is not the style's.
        std::memcpy(out, style, 2);
        out += styleLength;
        out = PutRunText(out, text, 0, 0, PutCharacter);
    });
    *out++ = '\n';
    output.Commit(out);
}

}  // namespace

GroupOpening ChatOpeningOf(ColourValue colour, WaveCounter wave) {
    GroupOpening opening{};
    opening.length = static_cast<std::uint32_t>(WriteGroupTags(opening.text, colour, wave) - opening.text);
    return opening;
}

GroupOpening MinecraftOpeningOf(OutputFormat format, TextStyle style, ColourValue colour) {
    GroupOpening opening{};
    char* out = opening.text;
    if (format == OutputFormat::MiniMessage) {
        out = PutWord(out, Prefix('<', '#') | (HexDigits(colour) << 16), 8);
        *out++ = '>';
    } else {
        out = PutWord(out, Prefix('&', '#') | (HexDigits(colour) << 16), 8);
        out = Put(out, MinecraftFormOf(style).legacy);
    }
    opening.length = static_cast<std::uint32_t>(out - opening.text);
    return opening;
}

void WriteFadedLine(OutputFormat format, const TerminalColours& terminal, const FadedLine& line,
                    Output& output) {
    const StyleForm& style = FormOf(line.style);
    switch (format) {
        case OutputFormat::Chat:
            WriteChatLine(line, output);
            break;
        case OutputFormat::Html:
            WriteTaggedLine(line, kHtmlTags, style.htmlOpen, style.htmlClose, PutHtmlCharacter, output);
            break;
        case OutputFormat::BbCode:
            // BBCode has no escapes: the text goes as it is, as it does in the chat.
            WriteTaggedLine(line, kBbCodeTags, style.bbOpen, style.bbClose, PutCharacter, output);
            break;
        case OutputFormat::Ansi:
            WriteTerminalLine(line, terminal, output);
            break;
        case OutputFormat::Json:
            WriteJsonLine(line, output);
            break;
        case OutputFormat::MiniMessage:
            WriteMiniMessageLine(line, output);
            break;
        case OutputFormat::Legacy:
            WriteLegacyLine(line, output);
            break;
    }
}

}  // namespace hue

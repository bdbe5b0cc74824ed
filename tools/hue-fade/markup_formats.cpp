// The tagged formats: chat markup, HTML and BBCode.
#include <cstring>

#include "tools/hue-fade/faded_line.h"
#include "tools/hue-fade/style_forms.h"
#include "tools/hue-fade/visible_controls.h"

namespace hue {
namespace {

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// "RRGGBB", red first, as HTML and BBCode read a colour.
char* PutHexColour(char* out, ColourValue shown) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (const int shift : {0, 8, 16}) {
        const ColourValue component = (shown >> shift) & 0xFF;
        *out++ = kDigits[component >> 4];
        *out++ = kDigits[component & 0xF];
    }
    return out;
}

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
    char* out =
        output.Reserve(styleTag.size() + line.GroupCount() * kGroupTagsMaxLength + line.text.size() * 4 + 1);
    out = Put(out, styleTag);
    if (line.GroupsAreCodePoints()) {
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
                               line.text.size() * 6 + 1);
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
            out = PutHexColour(out, colour);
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

}  // namespace

void WriteFadedLine(OutputFormat format, const FadedLine& line, Output& output) {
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
            WriteTerminalLine(line, output);
            break;
    }
}

}  // namespace hue

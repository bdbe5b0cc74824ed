#include "tools/hue-fade/formats/tagged_writer.h"

#include "fade/span_fade.h"
#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/bytes/hex_digits.h"
#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/bytes/visible_controls.h"
#include "tools/hue-fade/formats/style_forms.h"

namespace hue {
namespace {

TaggedWriter::Tags TagsOf(OutputFormat format, TextStyle style) {
    const StyleForm& form = FormOf(style);
    if (format == OutputFormat::Html) {
        return {"<span style=\"color:#", "\">",         "</span>", "<sup>", "</sup>", "<sub>", "</sub>",
                form.htmlOpen,           form.htmlClose};
    }
    return {"[color=#", "]", "[/color]", "[sup]", "[/sup]", "[sub]", "[/sub]", form.bbOpen, form.bbClose};
}

// The longest colour tag with a raise, opened and closed.
constexpr std::size_t kRunTagsMaxLength = 20 + 6 + 2 + 7 + 5 + 6;

constexpr EscapedAscii kHtmlEscapes = {'&', '<', '>'};

// An HTML text character: the markup's own characters as entities, control characters in caret form
// (a page takes none), the rest as it is. At most 6 bytes.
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

}  // namespace

TaggedWriter::TaggedWriter(const FormatSettings& settings, const LineRamp& ramp)
    : html_(settings.format == OutputFormat::Html),
      wavy_(settings.wavy),
      tags_(TagsOf(settings.format, settings.style)),
      ramp_(ramp) {}

void TaggedWriter::Make(std::size_t length, std::vector<Run>& runs) {
    runs.clear();
    if (wavy_) {
        // Neighbours never share a raise, so every group is a run of its own.
        ramp_.Colours(length, colours_);
        for (std::size_t i = 0; i < length; ++i)
            runs.push_back({HexDigits(colours_[i]), i + 1, WaveRaise(WaveCounterAt(i + 1))});
        return;
    }
    RampRuns(ramp_, length, {}, colourRuns_);
    for (const ColourRun& run : colourRuns_) runs.push_back({HexDigits(run.colour), run.end, 0});
}

template <class PutCharacterFn>
void TaggedWriter::WriteRuns(const GroupedLine& line, const std::vector<Run>& runs,
                             PutCharacterFn putCharacter, OutputBuffer& output) const {
    char* out = output.Reserve(tags_.styleOpen.size() + tags_.styleClose.size() +
                               runs.size() * kRunTagsMaxLength + line.text.size() * 6 + 1 + kWordScratch);
    out = Put(out, tags_.styleOpen);
    const EscapedAscii escaped = html_ ? kHtmlEscapes : kNoEscapes;
    const char32_t* const text = line.text.data();
    std::size_t start = 0;  // in code points
    for (const Run& run : runs) {
        out = Put(out, tags_.colourOpen);
        out = PutWord(out, run.hexDigits, 6);
        out = Put(out, tags_.colourEnd);
        if (run.raise > 0) out = Put(out, tags_.raiseOpen);
        if (run.raise < 0) out = Put(out, tags_.lowerOpen);
        const std::size_t end = line.GroupEnd(run.end - 1);
        out = PutRunText(out, TextView(text + start, end - start), escaped, putCharacter);
        start = end;
        if (run.raise > 0) out = Put(out, tags_.raiseClose);
        if (run.raise < 0) out = Put(out, tags_.lowerClose);
        out = Put(out, tags_.colourClose);
    }
    out = Put(out, tags_.styleClose);
    *out++ = '\n';
    output.Commit(out);
}

void TaggedWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    const std::vector<Run>& runs =
        kept_.For(line.GroupCount(), [this](std::size_t length, std::vector<Run>& r) { Make(length, r); });
    // BBCode has no escapes: the text goes as it is, as it does in the chat.
    if (html_) return WriteRuns(line, runs, PutHtmlCharacter, output);
    WriteRuns(line, runs, PutCharacter, output);
}

}  // namespace hue

#include "tools/hue-fade/formats/tagged_writer.h"

#include <cstring>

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
        const ColourTags& colour = kHtmlColourTags;
        return {colour.open, colour.end, colour.close,  "<sup>",       "</sup>",
                "<sub>",     "</sub>",   form.htmlOpen, form.htmlClose};
    }
    const ColourTags& colour = kBbCodeColourTags;
    return {colour.open, colour.end, colour.close, "[sup]",     "[/sup]",
            "[sub]",     "[/sub]",   form.bbOpen,  form.bbClose};
}

// The longest colour tag with a raise, opened and closed.
constexpr std::size_t kRunTagsMaxLength = 20 + 6 + 2 + 7 + 5 + 6;

constexpr std::size_t kMostKeptOpenings = 4096;

constexpr EscapedAscii kHtmlEscapes = {{'&', '<', '>'}};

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
      ramp_(ramp) {
    for (const int raise : {-1, 0, 1}) {
        GroupOpening& closing = closings_[raise + 1];
        closing = {};
        char* out = closing.text;
        if (raise > 0) out = Put(out, tags_.raiseClose);
        if (raise < 0) out = Put(out, tags_.lowerClose);
        out = Put(out, tags_.colourClose);
        closing.length = static_cast<std::uint32_t>(out - closing.text);
    }
}

char* TaggedWriter::PutOpening(char* out, std::uint64_t hexDigits, int raise) const {
    out = Put(out, tags_.colourOpen);
    out = PutWord(out, hexDigits, 6);
    out = Put(out, tags_.colourEnd);
    if (raise > 0) out = Put(out, tags_.raiseOpen);
    if (raise < 0) out = Put(out, tags_.lowerOpen);
    return out;
}

std::optional<std::size_t> TaggedWriter::RunLength(ColourValue) const {
    if (wavy_) return std::nullopt;
    return tags_.colourOpen.size() + 6 + tags_.colourEnd.size() + tags_.colourClose.size();
}

void TaggedWriter::Make(std::size_t length, Kept& kept) {
    std::vector<Run>& runs = kept.runs;
    runs.clear();
    kept.openings.clear();
    if (wavy_) {
        // Neighbours never share a raise, so every group is a run of its own.
        ramp_.Colours(length, colours_);
        for (std::size_t i = 0; i < length; ++i)
            runs.push_back({HexDigits(colours_[i]), i + 1, WaveRaise(WaveCounterAt(i + 1))});
    } else {
        RampRuns(ramp_, length, {}, colourRuns_);
        for (const ColourRun& run : colourRuns_) runs.push_back({HexDigits(run.colour), run.end, 0});
    }
    // Openings cost 48 bytes a run: enough for any line whose colour changes at most every few
    // characters, and a long wavy line writes its tags as it goes.
    if (runs.size() > kMostKeptOpenings) return;
    for (const Run& run : runs) {
        RunOpening& opening = kept.openings.emplace_back();
        char text[kRunTagsMaxLength + kWordScratch];
        opening.length = static_cast<std::uint32_t>(PutOpening(text, run.hexDigits, run.raise) - text);
        std::memcpy(opening.text, text, opening.length);
    }
}

template <class PutCharacterFn>
void TaggedWriter::WriteRuns(const GroupedLine& line, const Kept& kept, PutCharacterFn putCharacter,
                             OutputBuffer& output) const {
    const std::vector<Run>& runs = kept.runs;
    char* out =
        output.Reserve(tags_.styleOpen.size() + tags_.styleClose.size() + runs.size() * kRunTagsMaxLength +
                       line.text.size() * 6 + 1 + sizeof(RunOpening));
    out = Put(out, tags_.styleOpen);
    const EscapedAscii escaped = html_ ? kHtmlEscapes : kNoEscapes;
    const char32_t* const text = line.text.data();
    const bool keptOpenings = !kept.openings.empty();
    std::size_t start = 0;  // in code points
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (keptOpenings) {
            // Copied whole, and on by its length: the next write covers the rest.
            std::memcpy(out, &kept.openings[r], sizeof(RunOpening));
            out += kept.openings[r].length;
        } else {
            out = PutOpening(out, run.hexDigits, run.raise);
        }
        const std::size_t end = line.GroupEnd(run.end - 1);
        out = PutRunText(out, TextView(text + start, end - start), text + line.text.size(), escaped,
                         putCharacter);
        start = end;
        const GroupOpening& closing = ClosingOf(run.raise);
        std::memcpy(out, &closing, sizeof(GroupOpening));
        out += closing.length;
    }
    out = Put(out, tags_.styleClose);
    *out++ = '\n';
    output.Commit(out);
}

void TaggedWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    const Kept& kept = kept_.For(line.GroupCount(), [this](std::size_t length, Kept& k) { Make(length, k); });
    // BBCode has no escapes: the text goes as it is, as it does in the chat.
    if (html_) return WriteRuns(line, kept, PutHtmlCharacter, output);
    WriteRuns(line, kept, PutCharacter, output);
}

}  // namespace hue

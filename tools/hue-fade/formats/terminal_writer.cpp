// The terminal's form of a faded line (--format ansi, --preview).
#include "tools/hue-fade/formats/terminal_writer.h"

#include <cstring>

#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/bytes/visible_controls.h"
#include "tools/hue-fade/formats/style_forms.h"
#include "tools/hue-fade/text/terminal_width.h"

namespace hue {
namespace {

constexpr std::string_view kReset = "\x1b[0m";
// "ESC[0", a style attribute, ";38;2;R;G;B" and "m".
constexpr std::size_t kColourEscapeMaxLength = 3 + 2 + 6 + 3 * 4;

// A component in decimal and the ';' after it, padded to four bytes so it is copied in one store.
struct ComponentText {
    char text[4] = {};
    std::size_t length = 0;  // with the ';'
};

struct ComponentTable {
    ComponentText components[256];
    constexpr ComponentTable() {
        for (int n = 0; n < 256; ++n) {
            ComponentText& c = components[n];
            if (n >= 100) c.text[c.length++] = static_cast<char>('0' + n / 100);
            if (n >= 10) c.text[c.length++] = static_cast<char>('0' + n / 10 % 10);
            c.text[c.length++] = static_cast<char>('0' + n % 10);
            c.text[c.length++] = ';';
        }
    }
};
constexpr ComponentTable kComponents;

using EscapeStart = TerminalWriter::EscapeStart;

EscapeStart EscapeStartOf(std::string_view styleAttribute, TerminalDepth depth) {
    EscapeStart start;
    const std::string_view introducer = depth == TerminalDepth::TrueColour   ? ";38;2;"
                                        : depth == TerminalDepth::Palette256 ? ";38;5;"
                                                                             : ";";
    start.numbers = depth == TerminalDepth::TrueColour ? 3 : 1;
    for (const std::string_view part : {std::string_view("\x1b[0"), styleAttribute, introducer}) {
        std::memcpy(start.text + start.length, part.data(), part.size());
        start.length += part.size();
    }
    return start;
}

// Writes the colour escape of a colour, or of a palette entry or code (ToTerminalCodes); needs
// kColourEscapeMaxLength + 16 bytes of room.
char* PutColourEscape(char* out, const EscapeStart& start, ColourValue code) {
    std::memcpy(out, start.text, sizeof start.text);
    out += start.length;
    for (int n = 0; n < start.numbers; ++n) {
        const ComponentText& c = kComponents.components[(code >> (8 * n)) & 0xFF];
        std::memcpy(out, c.text, 4);
        out += c.length;
    }
    out[-1] = 'm';
    return out;
}

bool IsPrintableAscii(char32_t c) { return c - 0x20 < 0x7F - 0x20; }

char* PutVisible(char* out, char32_t c) {
    if (IsPrintableAscii(c)) {
        *out++ = static_cast<char>(c);
        return out;
    }
    if (IsShownAsCaret(c)) return WriteCaretForm(out, c);
    return WriteUtf8(out, c);
}

// A group's blank on the rows it is not on.
char* PutBlankFor(char* out, TextView group) {
    const Blank blank = BlankFor(group);
    std::memset(out, blank.character, static_cast<std::size_t>(blank.count));
    return out + blank.count;
}

// Printable ASCII, nearly every character, without a call.
char* PutVisibleInline(char* out, char32_t c) {
    if (!IsPrintableAscii(c)) return PutVisible(out, c);
    *out++ = static_cast<char>(c);
    return out;
}

}  // namespace

TerminalWriter::TerminalWriter(const FormatSettings& settings, const LineRamp& ramp)
    : coloured_(settings.terminal.coloured),
      wavy_(settings.wavy),
      style_(settings.style),
      depth_(settings.terminal.depth),
      escapeStart_(EscapeStartOf(FormOf(settings.style).sgr, settings.terminal.depth)),
      ramp_(ramp) {}

std::optional<std::size_t> TerminalWriter::RunLength(ColourValue code) const {
    if (wavy_ || !coloured_) return std::nullopt;
    char text[kColourEscapeMaxLength + 16];
    return static_cast<std::size_t>(PutColourEscape(text, escapeStart_, code) - text);
}

ColourMapping TerminalWriter::RunValues() const {
    const TerminalDepth depth = depth_;
    return [depth](std::span<ColourValue> piece) { ToTerminalCodes(depth, piece); };
}

void TerminalWriter::Make(std::size_t length, Kept& kept) {
    kept.openings.clear();
    kept.runs.clear();
    kept.colours.clear();
    const TerminalDepth depth = depth_;
    if (!wavy_ && !LengthCache<Kept>::IsKept(length)) {
        return RampRuns(
            ramp_, length, [depth](std::span<ColourValue> piece) { ToTerminalCodes(depth, piece); },
            kept.runs);
    }
    ramp_.Colours(length, kept.colours);
    ToTerminalCodes(depth, kept.colours);
    if (wavy_) return;
    // A short line changes colour at almost every character: its escapes are made once and kept.
    kept.openings.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        GroupOpening& opening = kept.openings[i];
        opening = {};
        if (i > 0 && kept.colours[i] == kept.colours[i - 1]) continue;
        char text[kColourEscapeMaxLength + 16];
        const char* const end = PutColourEscape(text, escapeStart_, kept.colours[i]);
        opening.length = static_cast<std::uint32_t>(end - text);
        std::memcpy(opening.text, text, opening.length);
    }
}

// The text alone, for a terminal that gets no colour: control characters still in caret form.
void TerminalWriter::WritePlain(const GroupedLine& line, OutputBuffer& output) const {
    char* out = output.Reserve(line.text.size() * kCaretFormMaxLength + 1);
    for (const char32_t c : line.text) out = PutVisible(out, c);
    *out++ = '\n';
    output.Commit(out);
}

// A line on one row: its escapes where the colour changes, and a reset at its end.
void TerminalWriter::WriteFlat(const GroupedLine& line, const Kept& kept, OutputBuffer& output) const {
    const std::size_t length = line.text.size();
    char* out = output.Reserve(length * (kColourEscapeMaxLength + 16 + kCaretFormMaxLength) + kReset.size() +
                               1 + sizeof(GroupOpening));
    if (!kept.openings.empty()) {
        out = PutOpeningsLine(out, line, kept.openings.data(), PutVisibleInline);
    } else {
        const char32_t* const text = line.text.data();
        std::size_t start = 0;  // in code points
        for (const ColourRun& run : kept.runs) {
            out = PutColourEscape(out, escapeStart_, run.colour);
            const std::size_t end = line.GroupEnd(run.end - 1);
            out = PutRunText(out, TextView(text + start, end - start), text + length, kNoEscapes,
                             PutVisibleInline);
            start = end;
        }
    }
    if (length > 0) out = Put(out, kReset);
    *out++ = '\n';
    output.Commit(out);
}

// A wavy line on three rows, raised, on the line and lowered, so the bob shows: every group on its
// row, and on the other rows a blank as wide as it is.
void TerminalWriter::WriteRows(const GroupedLine& line, const Kept& kept, OutputBuffer& output) const {
    // Underline and strike would also mark the blanks between the characters of a row.
    const bool styleMarksBlanks = style_ == TextStyle::Underline || style_ == TextStyle::Strike;
    const std::size_t groups = line.GroupCount();
    for (int row = 0; row < 3; ++row) {
        char* out =
            output.Reserve(groups * (kColourEscapeMaxLength + 16 + kReset.size() + kCaretFormMaxLength) +
                           line.text.size() * kCaretFormMaxLength + kReset.size() + 1);
        bool coloured = false;
        ColourValue current = 0;
        std::size_t blanksFrom = 0;  // the groups before this one have been written or blanked
        for (std::size_t group = 0; group < groups; ++group) {
            if (WaveRaise(WaveCounterAt(group + 1)) != 1 - row) continue;
            if (blanksFrom < group) {
                if (coloured && styleMarksBlanks) {
                    out = Put(out, kReset);
                    coloured = false;
                }
                for (; blanksFrom < group; ++blanksFrom) out = PutBlankFor(out, line.Group(blanksFrom));
            }
            if (coloured_ && (!coloured || kept.colours[group] != current)) {
                current = kept.colours[group];
                out = PutColourEscape(out, escapeStart_, current);
                coloured = true;
            }
            for (const char32_t c : line.Group(group)) out = PutVisible(out, c);
            blanksFrom = group + 1;
        }
        // Blanks after the last character of a row are left out.
        if (coloured) out = Put(out, kReset);
        *out++ = '\n';
        output.Commit(out);
    }
}

void TerminalWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    if (!wavy_ && !coloured_) return WritePlain(line, output);
    const Kept& kept = kept_.For(line.GroupCount(), [this](std::size_t length, Kept& k) { Make(length, k); });
    if (wavy_) return WriteRows(line, kept, output);
    WriteFlat(line, kept, output);
}

}  // namespace hue

#pragma once

#include <vector>

#include "fade/span_fade.h"
#include "tools/hue-fade/formats/group_openings.h"
#include "tools/hue-fade/formats/line_writer.h"
#include "tools/hue-fade/ramp/colour_runs.h"
#include "tools/hue-fade/ramp/length_cache.h"

namespace hue {

// The terminal's form (--format ansi, --preview): colour escapes at the terminal's depth, or none;
// control characters in caret form; a wavy line on three rows, raised, on the line and lowered.
class TerminalWriter final : public LineWriter {
  public:
    TerminalWriter(const FormatSettings& settings, const LineRamp& ramp);
    void Write(const GroupedLine& line, OutputBuffer& output) override;
    // A flat coloured line's escape; a wavy line's rows and a line without colour do not follow it.
    std::optional<std::size_t> RunLength(ColourValue code) const override;
    // Neighbours that share a palette entry share an escape.
    ColourMapping RunValues() const override;

    // The start of every colour escape of a line, "ESC[0", the style's attribute and the colour's
    // introducer (";38;2;" for 24 bits, ";38;5;" for the 256-colour palette, ";" for the 16 colours),
    // kept in 16 bytes so it is copied in one store; then one number or, at 24 bits, three.
    struct EscapeStart {
        char text[16] = {};
        std::size_t length = 0;
        int numbers = 3;
    };

  private:
    // What a line keeps, by the way it is drawn: a flat short line its escapes before every group, a
    // flat long one its runs, a wavy line every group's colour. Colours are the values written at
    // the depth (ToTerminalCodes).
    struct Kept {
        std::vector<GroupOpening> openings;
        std::vector<ColourRun> runs;
        std::vector<ColourValue> colours;
    };
    void Make(std::size_t length, Kept& kept);
    void WriteFlat(const GroupedLine& line, const Kept& kept, OutputBuffer& output) const;
    void WriteRows(const GroupedLine& line, const Kept& kept, OutputBuffer& output) const;
    void WritePlain(const GroupedLine& line, OutputBuffer& output) const;

    bool coloured_;
    bool wavy_;
    TextStyle style_;
    TerminalDepth depth_;
    EscapeStart escapeStart_;
    LineRamp ramp_;
    LengthCache<Kept> kept_;
};

}  // namespace hue

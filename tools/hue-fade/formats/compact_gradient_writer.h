#pragma once

#include <string>

#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/formats/line_writer.h"

namespace hue {

// MiniMessage as the server's own gradient: the line in one <gradient:#RRGGBB:...[:phase]> tag, the
// style's tag around it, for a server that draws the tag itself. It shows what MiniMessage's ramp
// writes a colour at a time, so it goes with that ramp mixed in RGB, a colour per code point.
class CompactGradientWriter final : public LineWriter {
  public:
    CompactGradientWriter(const FormatSettings& settings, const LineRamp& ramp);
    void Write(const GroupedLine& line, OutputBuffer& output) override;
    // The tag does not depend on the line, and its text is the line's bytes, escaped.
    ByteLines TakesBytes() const override { return ByteLines::Valid; }
    bool WriteBytes(std::string_view bytes, OutputBuffer& output) override;
    LinesTaken WriteLines(std::string_view lines, OutputBuffer& output) override;
    bool WritesLines() const override { return true; }
    // One tag, whatever the colours.
    std::optional<std::size_t> RunLength(ColourValue) const override { return std::nullopt; }

  private:
    FixedMarkup opening_;  // the style's tag and the gradient's
    FixedMarkup closing_;  // and the newline
};

}  // namespace hue

#include "tools/hue-fade/line_colours.h"

#include "fade/announcement.h"

namespace hue {

LineColours::LineColours(const FadeCommand& command, const TerminalColours& terminal)
    : announce_(command.mode == FadeCommand::Mode::Announce),
      // Only the terminal's form at a palette depth writes other values than the colours.
      toCodes_(command.format == OutputFormat::Ansi && terminal.coloured &&
               terminal.depth != TerminalDepth::TrueColour),
      depth_(terminal.depth),
      gradient_(command.colours, command.space),
      short_(kKeptLengths + 1) {}

std::span<const ColourValue> LineColours::For(std::size_t length) {
    Kept& kept = length <= kKeptLengths ? short_[length] : long_;
    if (!kept.made || kept.values.size() != length) Make(length, kept);
    return kept.values;
}

void LineColours::Make(std::size_t length, Kept& kept) {
    std::vector<ColourValue>& colours = toCodes_ ? colours_ : kept.values;
    if (announce_) {
        AnnouncementRamp(length, colours);
    } else {
        gradient_.Ramp(length, colours);
    }
    if (toCodes_) TerminalCodes(depth_, colours, kept.values);
    kept.made = true;
}

}  // namespace hue

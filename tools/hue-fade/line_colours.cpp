#include "tools/hue-fade/line_colours.h"

#include <algorithm>

#include "fade/announcement.h"
#include "tools/hue-fade/hex_digits.h"

namespace hue {

LineColours::LineColours(const FadeCommand& command, const TerminalColours& terminal)
    : announce_(command.mode == FadeCommand::Mode::Announce),
      // Only the terminal's form at a palette depth writes other values than the colours.
      toCodes_(command.format == OutputFormat::Ansi && terminal.coloured &&
               terminal.depth != TerminalDepth::TrueColour),
      // The chat's markup is written by the engine's own tag writer.
      toHex_(command.format != OutputFormat::Chat && command.format != OutputFormat::Ansi),
      // A short line changes colour at almost every character; the chat tags every character.
      toOpenings_((command.format == OutputFormat::Ansi && terminal.coloured) ||
                  command.format == OutputFormat::Chat || command.format == OutputFormat::MiniMessage ||
                  command.format == OutputFormat::Legacy),
      // The writers that go run by run through a long line of one code point per group.
      runsOnly_(command.mode != FadeCommand::Mode::Announce &&
                (command.format == OutputFormat::Json || command.format == OutputFormat::MiniMessage ||
                 command.format == OutputFormat::Legacy ||
                 (command.format == OutputFormat::Ansi && terminal.coloured && !command.wavy &&
                  !command.clusters))),
      wavy_(command.wavy),
      format_(command.format),
      style_(command.style),
      depth_(terminal.depth),
      gradient_(command.colours, command.space),
      short_(kKeptLengths + 1) {}

LineColours::OfLine LineColours::For(std::size_t length) {
    Kept& kept = length <= kKeptLengths ? short_[length] : long_;
    if (!kept.made || kept.length != length) Make(length, kept);
    return {kept.values, kept.hexDigits, kept.runs, kept.openings};
}

void LineColours::Make(std::size_t length, Kept& kept) {
    kept.length = length;
    if (runsOnly_ && length > kKeptLengths) return MakeRunsInPieces(length, kept);
    std::vector<ColourValue>& colours = kept.values;
    if (announce_) {
        AnnouncementRamp(length, colours);
    } else {
        gradient_.Ramp(length, colours);
    }
    if (toCodes_) ToTerminalCodes(depth_, colours);
    // A long line's runs are long too: its digits are worked out per run, not kept for every group.
    if (toHex_ && length <= kKeptLengths) {
        kept.hexDigits.resize(length);
        for (std::size_t i = 0; i < length; ++i) kept.hexDigits[i] = HexDigits(colours[i]);
    }
    if (toOpenings_ && length <= kKeptLengths) {
        kept.openings.resize(length);
        for (std::size_t i = 0; i < length; ++i) kept.openings[i] = OpeningAt(colours, i);
    }
    kept.runs.clear();
    if (toHex_) AppendRuns(colours, 0, kept.runs);
    kept.made = true;
}

void LineColours::MakeRunsInPieces(std::size_t length, Kept& kept) {
    kept.values.clear();
    kept.hexDigits.clear();
    kept.openings.clear();
    kept.runs.clear();
    piece_.resize(kPieceLength);
    for (std::size_t first = 0; first < length; first += kPieceLength) {
        const std::span<ColourValue> piece = std::span(piece_).first(std::min(kPieceLength, length - first));
        gradient_.RampPart(length, first, piece);
        if (toCodes_) ToTerminalCodes(depth_, piece);
        AppendRuns(piece, first, kept.runs);
    }
    kept.made = true;
}

void LineColours::AppendRuns(std::span<const ColourValue> colours, std::size_t first,
                             std::vector<ColourRun>& runs) const {
    for (std::size_t i = 0; i < colours.size();) {
        const ColourValue colour = colours[i];
        std::size_t last = i + 1;
        while (last < colours.size() && colours[last] == colour) ++last;
        if (!runs.empty() && runs.back().colour == colour) {
            runs.back().end = first + last;
        } else {
            runs.push_back({toHex_ ? HexDigits(colour) : 0, first + last, colour});
        }
        i = last;
    }
}

GroupOpening LineColours::OpeningAt(std::span<const ColourValue> colours, std::size_t i) const {
    if (format_ == OutputFormat::Chat) return ChatOpeningOf(colours[i], wavy_ ? WaveCounterAt(i + 1) : 0);
    if (i > 0 && colours[i] == colours[i - 1]) return {};
    if (format_ == OutputFormat::Ansi) return TerminalEscapeOf(style_, depth_, colours[i]);
    return MinecraftOpeningOf(format_, style_, colours[i]);
}

}  // namespace hue

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fade/colour.h"
#include "fade/gradient.h"
#include "tools/hue-fade/command_line.h"
#include "tools/hue-fade/faded_line.h"
#include "tools/hue-fade/terminal_colours.h"

namespace hue {

// The colours of a line's groups as its format writes them (the terminal's codes at a palette
// depth). They depend on the number of groups alone, so they are worked out once for every length up
// to kKeptLengths and kept, with the runs the colours make; a longer line's are kept until a line of another
// length comes. A chat log or a file of short lines then costs one lookup per line, in OKLab as in RGB.
class LineColours {
  public:
    LineColours(const FadeCommand& command, const TerminalColours& terminal);

    // The colours of a line of `length` groups, and for the formats that write them in hex, their
    // HexDigits: for lines up to kKeptLengths groups; longer ones have none. For those formats also
    // the runs of one colour, at every length (a long line has far fewer runs than groups). A long
    // line that JSON, MiniMessage, legacy codes or the terminal's flat colours write run by run gets
    // its runs alone, made a piece at a time: its colours would be hundreds of kilobytes of fresh
    // memory.
    struct OfLine {
        std::span<const ColourValue> colours;
        std::span<const std::uint64_t> hexDigits;
        std::span<const ColourRun> runs;
        // For the chat, the terminal's form in colour, MiniMessage and legacy codes, the markup before
        // every group (FadedLine::openings), up to kKeptLengths groups.
        std::span<const GroupOpening> openings;
    };
    OfLine For(std::size_t length);

  private:
    static constexpr std::size_t kKeptLengths = 256;
    // Colours worked out at a time for a long line written from its runs alone.
    static constexpr std::size_t kPieceLength = 4096;

    struct Kept {
        bool made = false;
        std::size_t length = 0;
        std::vector<ColourValue> values;
        std::vector<std::uint64_t> hexDigits;
        std::vector<ColourRun> runs;
        std::vector<GroupOpening> openings;
    };

    void Make(std::size_t length, Kept& kept);
    void MakeRunsInPieces(std::size_t length, Kept& kept);
    // Adds the runs of `colours`, the groups from `first` on, to `runs`, the last run going on where
    // it keeps its colour.
    void AppendRuns(std::span<const ColourValue> colours, std::size_t first,
                    std::vector<ColourRun>& runs) const;
    // The markup before group `i` of a line of `colours`: the chat's tags for every group, the other
    // formats' opening where the colour changes.
    GroupOpening OpeningAt(std::span<const ColourValue> colours, std::size_t i) const;

    bool announce_;
    bool toCodes_;
    bool toHex_;
    bool toOpenings_;
    bool runsOnly_;  // for long lines
    bool wavy_;
    OutputFormat format_;
    TextStyle style_;
    TerminalDepth depth_;
    Gradient gradient_;
    std::vector<Kept> short_;  // by length, up to kKeptLengths
    Kept long_;
    std::vector<ColourValue> piece_;
};

}  // namespace hue

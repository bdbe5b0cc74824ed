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
    // the runs of one colour, at every length (a long line has far fewer runs than groups).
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

    struct Kept {
        bool made = false;
        std::vector<ColourValue> values;
        std::vector<std::uint64_t> hexDigits;
        std::vector<ColourRun> runs;
        std::vector<GroupOpening> openings;
    };

    void Make(std::size_t length, Kept& kept);
    // The markup before group `i` of a line of `colours`: the chat's tags for every group, the other
    // formats' opening where the colour changes.
    GroupOpening OpeningAt(std::span<const ColourValue> colours, std::size_t i) const;

    bool announce_;
    bool toCodes_;
    bool toHex_;
    bool toOpenings_;
    bool wavy_;
    OutputFormat format_;
    TextStyle style_;
    TerminalDepth depth_;
    Gradient gradient_;
    std::vector<Kept> short_;  // by length, up to kKeptLengths
    Kept long_;
};

}  // namespace hue

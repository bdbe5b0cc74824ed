#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "fade/colour.h"

namespace hue {

// Whether the preview colours: by the terminal and the environment, or always, or never.
enum class ColourMode { Auto, Always, Never };

// How many colours the preview's terminal shows: 24-bit, the 256-colour palette, the 16 colours.
enum class TerminalDepth { TrueColour, Palette256, Palette16 };

// How the terminal form writes colour: not at all, or at a depth.
struct TerminalColours {
    bool coloured = true;
    TerminalDepth depth = TerminalDepth::TrueColour;
};

// Reads an environment variable; nothing when it is unset.
using Environment = std::function<const char*(const char* name)>;

// The preview's colours. Auto colours when the output is a terminal (or FORCE_COLOR is set and not
// empty), NO_COLOR is unset or empty and TERM is not "dumb"; always and never decide alone. The depth
// is --depth's, else 24-bit where COLORTERM is "truecolor" or "24bit", else the 256-colour palette.
TerminalColours ChoosePreviewColours(ColourMode mode, std::optional<TerminalDepth> depth,
                                     bool outputIsTerminal, const Environment& environment);

// The entry of the 256-colour palette nearest to the colour, 16 to 255: the nearest of the 6x6x6 cube
// (each channel to its nearest level of 0, 95, 135, 175, 215, 255, a tie going up) and the nearest of
// the grey ramp (8, 18 ... 238, to the mean of the channels, a tie going down), whichever is nearer by
// the sum of squared channel differences, the cube on a tie. The 16 system colours are left out:
// every terminal sets them differently.
int NearestOf256(ColourValue shown);

// The SGR code (30-37, 90-97) of the nearest of the 16 colours in xterm's default palette by the sum
// of squared channel differences, the lower code on a tie.
int NearestOf16(ColourValue shown);

// Turns every colour into the value the terminal form writes for it at `depth`: the colour itself
// at 24 bits, else its palette entry or code. In place, so a long line's colours need no second
// array.
void ToTerminalCodes(TerminalDepth depth, std::span<ColourValue> colours);

}  // namespace hue

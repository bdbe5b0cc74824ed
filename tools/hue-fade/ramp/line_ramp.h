#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "fade/colour.h"
#include "fade/five_colour_fade.h"
#include "fade/gradient.h"

namespace hue {

// Where a line's colours come from: a fade through 2 to 16 colours, mixed in RGB as the chat tool
// mixes them or in OKLab, or the tool's own announcement.
struct RampSettings {
    std::vector<ColourValue> colours{kStartupPalette.begin(), kStartupPalette.end()};
    MixingSpace space = MixingSpace::Rgb;
    bool announce = false;
};

// The colour of every group of a line, from the number of groups alone, each as the ColourValue the
// chat shows.
class LineRamp {
  public:
    explicit LineRamp(const RampSettings& settings);

    // The colours of a line of `length` groups; makes `colours` `length` long.
    void Colours(std::size_t length, std::vector<ColourValue>& colours) const;

    // The colours of the groups from `first` on of a line of `length` groups, `part.size()` of them,
    // so a long line's colours need not all be held at once.
    void ColoursPart(std::size_t length, std::size_t first, std::span<ColourValue> part) const;

  private:
    bool announce_;
    Gradient gradient_;
};

}  // namespace hue

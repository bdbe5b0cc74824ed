#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "fade/colour.h"
#include "fade/oklab.h"
#include "fade/slices.h"

namespace hue {

// A fade through any number of colours, as hue-fade makes it: five colours in RGB give exactly the
// window's fade; other counts deal the characters out the same way.
inline constexpr std::size_t kFewestGradientColours = 2;
inline constexpr std::size_t kMostGradientColours = 16;

// Where two colours are mixed: in RGB with the chat tool's single-precision steps, or in OKLab,
// where a fade between two colours keeps an even lightness instead of passing through grey.
enum class MixingSpace { Rgb, Oklab };

// The colours to fade through, 2 to 16, taken apart once for fading many lines.
class Gradient {
  public:
    Gradient(std::span<const ColourValue> colours, MixingSpace space);

    // The colour of every character of a text of `length` characters, as ColourValues of the colour
    // shown (WriteSpanColours): slice k fades from colour k to colour k + 1 over DealIntoSlices'
    // lengths. Makes `ramp` `length` long.
    void Ramp(std::size_t length, std::vector<ColourValue>& ramp) const;

    // Ramp's colours of characters `first` to `first + part.size()` of a text of `length`
    // characters, so a long line's colours need not all be held at once.
    void RampPart(std::size_t length, std::size_t first, std::span<ColourValue> part) const;

  private:
    MixingSpace space_;
    std::vector<Rgb> stops_;
    std::vector<Oklab> oklabStops_;  // in OKLab only
};

}  // namespace hue

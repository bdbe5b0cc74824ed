#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "fade/colour.h"
#include "fade/gradient.h"
#include "fade/oklab.h"

namespace hue {

// The colours MiniMessage's <gradient> tag gives a line, so a line written a colour per run looks
// as the server would draw the tag: the first character in the first colour and the last in the
// last. A phase (-1 to 1) shifts the colours along; a negative one runs them backwards.
class MiniMessageRamp {
  public:
    MiniMessageRamp(std::span<const ColourValue> colours, MixingSpace space, double phase);

    // The colours of characters `first` to `first + part.size()` of a line of `length` characters.
    void ColoursPart(std::size_t length, std::size_t first, std::span<ColourValue> part) const;

    // Whether RunEnd can find where a colour ends: mixed in RGB, each channel only grows or only
    // falls between two neighbouring colours. Mixed in OKLab, a channel can turn back.
    bool FindsRunEnds() const { return space_ == MixingSpace::Rgb; }
    // The colour of character `first` of a line of `length` characters, and the character after the
    // last that has it without a change of the two colours mixed: found by halving, not character by
    // character, as a long line keeps a colour for many characters. Where a run of `guess`
    // characters would end is tried first.
    std::pair<ColourValue, std::size_t> RunEnd(std::size_t length, std::size_t first,
                                               std::size_t guess) const;

  private:
    // Where character `index` stands between the colours: the colours mixed, and the colour.
    struct Place {
        std::size_t whole;
        ColourValue colour;
        bool operator==(const Place&) const = default;
    };
    Place At(double step, std::size_t index) const;
    ColourValue Mix(std::size_t low, std::size_t high, float t) const;

    MixingSpace space_;
    double phase_;                      // already multiplied by the number of colours less one
    std::vector<ColourValue> colours_;  // reversed for a negative phase
    std::vector<Oklab> oklab_;          // in OKLab only
};

}  // namespace hue

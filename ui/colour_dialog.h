#pragma once

#include <optional>

#include "fade/five_colour_fade.h"

namespace hue::ui {

// The system's colour dialog, fully open, modal and owned by the window.
class ColourDialog {
  public:
    virtual ~ColourDialog() = default;

    // Opens at `initial`, with `custom` as its custom colours; the colour chosen with OK, or nullopt
    // when the user cancelled.
    virtual std::optional<ColourValue> ChooseColour(ColourValue initial, const Palette& custom) = 0;
};

}  // namespace hue::ui

#pragma once

#include "fade/colour.h"
#include "fade/text.h"
#include "ui/control_table.h"

namespace hue::ui {

// The controls' values: what the colour pickers, the style options and the send actions read and
// write.
class Controls {
  public:
    virtual ~Controls() = default;

    // Setting a slider's value raises its value-changed event when the value changes, before the
    // call returns.
    virtual int SliderValue(ControlId slider) = 0;
    virtual void SetSliderValue(ControlId slider, int value) = 0;
    virtual ColourValue BackColour(ControlId swatch) = 0;
    virtual void SetBackColour(ControlId swatch, ColourValue colour) = 0;
    virtual Text GetText(ControlId textBox) = 0;
    virtual void SetText(ControlId textBox, TextView text) = 0;
    // Whether the option button is the selected one of its group.
    virtual bool IsOptionSelected(ControlId option) = 0;
};

}  // namespace hue::ui

#pragma once

#include <string>

#include "ui/control_table.h"

namespace hue::ui {

// What a slider is called for its user, in its tooltip and by screen readers: its colour group,
// the component it feeds (which is not always the one it is named after) and its value, as
// "Colour 2 · green 128". UTF-8; empty for a control that is no slider.
std::string SliderName(ControlId slider, int value);

}  // namespace hue::ui

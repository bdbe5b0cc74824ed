#include "ui/slider_names.h"

namespace hue::ui {

std::string SliderName(ControlId slider, int value) {
    const auto group = GroupOfSlider(slider);
    if (!group) return {};
    const ColourGroup& g = kColourGroups[*group];
    // The red-named slider feeds green and the green-named one red.
    const char* component = slider == g.top ? "green" : slider == g.middle ? "red" : "blue";
    return "Colour " + std::to_string(*group + 1) + " \u00B7 " + component + " " + std::to_string(value);
}

}  // namespace hue::ui

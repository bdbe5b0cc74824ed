#include "ui/tab_stops.h"

#include <algorithm>

#include "ui/layout.h"

namespace hue::ui {
namespace {

// The options in tab order.
std::vector<ControlId> OptionGroup() {
    std::vector<ControlId> options;
    for (ControlId id : TabOrder()) {
        if (IsOption(id)) options.push_back(id);
    }
    return options;
}

}  // namespace

bool IsOption(ControlId id) { return Spec(id).kind == ControlKind::Option; }

std::vector<ControlId> TabStops(std::optional<ControlId> selectedOption) {
    std::vector<ControlId> stops;
    bool groupPlaced = false;
    for (ControlId id : TabOrder()) {
        if (!IsOption(id)) {
            stops.push_back(id);
        } else if (!groupPlaced) {
            stops.push_back(selectedOption && IsOption(*selectedOption) ? *selectedOption : id);
            groupPlaced = true;
        }
    }
    return stops;
}

ControlId NextTabStop(std::optional<ControlId> focused, bool backwards,
                      std::optional<ControlId> selectedOption) {
    const std::vector<ControlId> stops = TabStops(selectedOption);
    auto at = stops.end();
    if (focused) {
        at = std::find_if(stops.begin(), stops.end(), [&](ControlId stop) {
            return stop == *focused || (IsOption(*focused) && IsOption(stop));
        });
    }
    if (at == stops.end()) return stops.front();
    const std::size_t index = static_cast<std::size_t>(at - stops.begin());
    const std::size_t count = stops.size();
    return stops[backwards ? (index + count - 1) % count : (index + 1) % count];
}

ControlId OptionAfterArrow(ControlId option, bool forward) {
    const std::vector<ControlId> options = OptionGroup();
    const auto at = std::find(options.begin(), options.end(), option);
    if (at == options.end()) return option;
    const std::size_t index = static_cast<std::size_t>(at - options.begin());
    const std::size_t count = options.size();
    return options[forward ? (index + 1) % count : (index + count - 1) % count];
}

}  // namespace hue::ui

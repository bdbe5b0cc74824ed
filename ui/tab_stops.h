#pragma once

#include <optional>
#include <vector>

#include "ui/control_table.h"

namespace hue::ui {

// The keyboard's way through the window. The five options behave as an option group does in any
// dialog: the group is one stop for Tab, at the selected option or, while none is selected, at
// the first; the arrow keys move the selection within the group.

bool IsOption(ControlId id);

// The controls Tab stops at, in tab order.
std::vector<ControlId> TabStops(std::optional<ControlId> selectedOption);

// Where Tab (Shift+Tab: backwards) takes the focus from `focused`: the next stop in tab order,
// round from the last to the first. An option holds its group's place even when it is not the
// group's stop (pressed with the mouse and let go elsewhere); no focus, or a control that is no
// stop, goes to the first stop.
ControlId NextTabStop(std::optional<ControlId> focused, bool backwards,
                      std::optional<ControlId> selectedOption);

// The option an arrow key selects from `option`: the next one in tab order (Right, Down) or the
// one before (Left, Up), round within the group.
ControlId OptionAfterArrow(ControlId option, bool forward);

}  // namespace hue::ui

#pragma once

#include <optional>
#include <utility>

#include "ui/control_table.h"

namespace hue::ui {

// The "– " and " ×" labels and the swatches, drawn by the window itself, click as buttons do: the
// left button goes down on one and up on the same one. The press takes the mouse; when something
// takes it away (a dialog, Alt+Tab...) the press is void, even if the button then goes up over it.
class BoxClick {
  public:
    static bool Clicks(std::optional<ControlId> control) {
        return control == kMinimizeBox || control == kCloseBox || (control && GroupOfSwatch(*control));
    }

    // The left button goes down over `hit`; true when that starts a click, and the window takes
    // the mouse until the button goes up.
    bool Press(std::optional<ControlId> hit) {
        if (!Clicks(hit)) return false;
        pressed_ = hit;
        return true;
    }

    // Whether a press is waiting for its release; the window then holds the mouse.
    bool Pressed() const { return pressed_.has_value(); }

    // The left button goes up over `hit`: the box clicked, if it is the one pressed. The press ends.
    std::optional<ControlId> Release(std::optional<ControlId> hit) {
        const std::optional<ControlId> pressed = std::exchange(pressed_, std::nullopt);
        if (pressed && hit == pressed) return pressed;
        return std::nullopt;
    }

    void CaptureLost() { pressed_.reset(); }

  private:
    std::optional<ControlId> pressed_;
};

}  // namespace hue::ui

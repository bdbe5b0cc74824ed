#pragma once

#include "ui/control_table.h"

namespace hue::ui {

// The keys the window handles itself before a control sees them, numbered as user32's VK_ codes
// (checked against them where the window is made).
inline constexpr unsigned kKeyReturn = 0x0D;
inline constexpr unsigned kKeyEscape = 0x1B;
inline constexpr unsigned kKeyA = 0x41;

struct KeyPress {
    unsigned virtualKey;
    bool control;
    bool alt;
    bool repeated;  // the key was already down: auto-repeat
};

enum class KeyAction {
    Default,     // the focused control handles the key
    SelectAll,   // Ctrl+A in the line's box, on every system (older edit controls lack it)
    Send,        // Enter in the line's box: what "Send Chat" does
    PickColour,  // Enter on a slider: the colour dialog of its group
    Ignore,      // swallowed: a held key's repeats, Escape
};

// What a key pressed while `focused` has the keyboard does.
KeyAction ActionOfKey(ControlId focused, const KeyPress& key);

}  // namespace hue::ui

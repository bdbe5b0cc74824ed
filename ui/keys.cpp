#include "ui/keys.h"

namespace hue::ui {

KeyAction ActionOfKey(ControlId focused, const KeyPress& key) {
    // Escape closes nothing and clears nothing: the window has no dialog to cancel.
    if (key.virtualKey == kKeyEscape) return KeyAction::Ignore;
    const bool plain = !key.control && !key.alt;
    if (focused == kLineToSend) {
        // One line per press of Enter: the repeats of a held key send nothing more.
        if (key.virtualKey == kKeyReturn && !key.alt)
            return key.repeated ? KeyAction::Ignore : KeyAction::Send;
        if (key.virtualKey == kKeyA && key.control && !key.alt) return KeyAction::SelectAll;
    }
    if (GroupOfSlider(focused) && key.virtualKey == kKeyReturn && plain)
        return key.repeated ? KeyAction::Ignore : KeyAction::PickColour;
    return KeyAction::Default;
}

}  // namespace hue::ui

#pragma once

#include <optional>

#include "ui/form.h"
#include "ui/keys.h"

namespace hue::ui {

// The five swatches' colours, colour 1 first: the colours a line is faded through.
Palette SwatchColours(Controls& controls);

// Colour pickers and style options.
void OnSliderChanged(Controls& controls, ControlId slider);
void OnOptionChosen(Controls& controls, ControlId option);
// A swatch clicked, or Enter on a slider of its group: the colour dialog at the group's colour,
// with the five swatches as its custom colours. OK sets the group's sliders, which colour the
// swatch as a slider move does; Cancel changes nothing.
void PickColour(Controls& controls, ColourDialog& dialog, std::size_t group);

// "Send Chat" (wavy false) and "Wavy" (wavy true). A line that cannot be handed to the chat client
// (too long, or no memory to fade it) is refused with a notice.
void OnSend(const Form& form, bool wavy);

// The chat sender reports a line it could not post.
void OnLineNotPosted(ChatLink& chat, Notice why);

// Start-up, before the window is first shown, and the orderly exit, which ends with
// EventLoop::EndProgram and so never comes back.
void OnLoad(const Form& form);
void OnExit(EventLoop& events, ChatLink& chat);

// Waits `seconds` on a monotonic clock while the window keeps handling its events, sleeping
// between events instead of spinning.
void Pause(EventLoop& events, double seconds);

// Window chrome. The gradient reaches across `screenWidth`, the screen's width in twips.
void DragWindow(Chrome& chrome);
void StayOnTop(Chrome& chrome);
void CentreWindow(Chrome& chrome);
void PaintGradient(Surface& surface, float screenWidth);

// Event routing: a mouse button pressed on the window's own surface (on a label or swatch, or on
// none), a click on any control (an option's click is acted on only while it is selected), and a
// key the window handles itself (ActionOfKey), pressed while `focused` has the keyboard.
void OnSurfaceMouseDown(Chrome& chrome, std::optional<ControlId> windowless);
void OnClick(const Form& form, ControlId control);
void OnKeyAction(const Form& form, ControlId focused, KeyAction action);

}  // namespace hue::ui

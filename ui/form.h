#pragma once

#include "ui/chat_link.h"
#include "ui/chrome.h"
#include "ui/colour_dialog.h"
#include "ui/controls.h"
#include "ui/event_loop.h"
#include "ui/surface.h"

namespace hue::ui {

// The whole window, for the handlers that route an event to several roles: one reference for each
// role. Each handler takes the narrowest of the roles that does its job. The Win32 front end plays
// them all over real windows; the unit tests over recording fakes.
struct Form {
    Controls& controls;
    Chrome& chrome;
    Surface& surface;
    EventLoop& events;
    ChatLink& chat;
    ColourDialog& colourDialog;
};

}  // namespace hue::ui

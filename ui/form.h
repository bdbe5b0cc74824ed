#pragma once

#include "ui/chat_link.h"
#include "ui/chrome.h"
#include "ui/colour_dialog.h"
#include "ui/controls.h"
#include "ui/event_loop.h"
#include "ui/surface.h"

namespace hue::ui {

// The whole window, for the handlers that route an event to several roles. Each handler takes the
// narrowest of the roles that does its job. The Win32 front end implements them all over real
// windows; the unit tests over recording fakes. Virtual bases: a fake of one role can stand in for
// that role of a whole window.
class Form : public virtual Controls,
             public virtual Chrome,
             public virtual Surface,
             public virtual EventLoop,
             public virtual ChatLink,
             public virtual ColourDialog {};

}  // namespace hue::ui

#pragma once

#include "win32/common/windows_api.h"

namespace hue::chatroom {

// Sent by an input box to its parent when Enter is pressed in it, from outside or by a person.
inline constexpr UINT kPostInput = WM_APP + 1;

// "RICHCNTL": a read-only one shows the conversation, any other is an input box. CreateWindowEx's
// last argument is the client's Options (or nullptr), read for the input box's slowness; the
// control keeps what it needs from WM_NCCREATE on, and records what other threads send it
// (message_record.h).
LRESULT CALLBACK RichControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The control inside a "RICHCNTL", which holds its text: a rich edit or a plain edit.
HWND InnerControl(HWND richControl);

}  // namespace hue::chatroom

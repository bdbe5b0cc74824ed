#pragma once

#include "win32/common/windows_api.h"

namespace hue::chatroom {

// The frame. Its ChatClient comes with CreateWindowEx's last argument and is kept from WM_NCCREATE.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The frame's client windows. A chat room's Room comes with CreateWindowEx's last argument and is
// kept from WM_NCCREATE; the other client windows have none.
LRESULT CALLBACK ClientWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace hue::chatroom

#pragma once

#include "win32/common/windows_api.h"

namespace hue::win32 {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// user32's GetDpiForWindow where the system has it (Windows 10 1607 and later), else nullptr.
GetDpiForWindowFunction FindGetDpiForWindow();

// The dots per inch the window is drawn at. Without GetDpiForWindow (Windows 7 to 10 1511) every
// window of a DPI-aware program is drawn at the screen's DPI, which LOGPIXELSY gives.
int WindowDpi(HWND window, GetDpiForWindowFunction getDpiForWindow = FindGetDpiForWindow());

}  // namespace hue::win32

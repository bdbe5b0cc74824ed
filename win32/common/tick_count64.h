#pragma once

#include "win32/common/windows_api.h"

namespace hue::win32 {

// GetTickCount64 where the system lacks it (Windows XP): GetTickCount carried over its wraps.
ULONGLONG WINAPI TickCount64FromTickCount();

}  // namespace hue::win32

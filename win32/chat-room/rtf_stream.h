#pragma once

#include <string_view>

#include "win32/common/windows_api.h"

namespace hue::chatroom {

// Streams rich text in at the end of a rich edit control and scrolls it to the bottom.
void AppendRtf(HWND richEdit, std::string_view rtf);

}  // namespace hue::chatroom

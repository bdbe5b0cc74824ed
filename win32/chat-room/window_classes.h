#pragma once

#include "win32/common/windows_api.h"

namespace hue::chatroom {

// The chat client's own window classes, which the tool finds it by.
inline constexpr wchar_t kFrameClass[] = L"AOL Frame25";
inline constexpr wchar_t kClientWindowClass[] = L"AOL Child";
inline constexpr char kRichControlClass[] = "RICHCNTL";

// Registers the frame, its client windows, "RICHCNTL" and the client's copies of system controls.
bool RegisterChatClientClasses(HINSTANCE instance);

}  // namespace hue::chatroom

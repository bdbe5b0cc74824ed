#pragma once

#include <string>

#include "win32/chat-room/chat_room.h"

namespace hue::chatroom {

// What a room posts itself: wParam seconds of not answering ("/hang"), and a line to show (lParam, a
// std::wstring* the room takes over) once the Enter that posted it has been answered.
inline constexpr UINT kHang = WM_APP + 2;
inline constexpr UINT kShowLine = WM_APP + 3;

// The line in the room's input box reaches the room: into the transcript exactly as its bytes stand,
// its slash command obeyed, and shown in the conversation after the Enter has been answered.
void PostLine(Room& room);

// Shows a posted line in the room's conversation, rendered, after the screen name.
void ShowLine(const Room& room, const std::wstring& line);

// Signs on as `utf8Name`: the welcome window greets it and posted lines carry it.
void SetScreenName(ChatClient& client, const std::string& utf8Name);

}  // namespace hue::chatroom

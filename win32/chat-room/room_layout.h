#pragma once

#include "win32/chat-room/chat_room.h"
#include "win32/chat-room/room_geometry.h"

namespace hue::chatroom {

// The DPI the stand-in client's windows are drawn at. It is aware of the system DPI (its manifest),
// so that is the screen's, which LOGPIXELSY gives.
int ScreenDpi();

void Place(HWND window, const Box& box);

// Places the room's children in its client area of `width` by `height` pixels.
void LayOutRoom(const Room& room, int width, int height);

}  // namespace hue::chatroom

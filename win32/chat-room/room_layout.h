#pragma once

#include "win32/chat-room/chat_room.h"

namespace hue::chatroom {

// A window's place in its parent's client area, in pixels.
struct Box {
    int left, top, width, height;
};

// The welcome window and its line of text, and the decoy client window.
inline constexpr Box kWelcomeBox{300, 8, 220, 90};
inline constexpr Box kWelcomeTextBox{8, 8, 200, 20};
inline constexpr Box kDecoyBox{320, 120, 200, 160};

// Where the index-th client window opens: cascaded down from the frame's top left.
Box CascadedBox(const Options& options, int index);

void Place(HWND window, const Box& box);

// Places the room's children in its client area of `width` by `height` pixels.
void LayOutRoom(const Room& room, int width, int height);

}  // namespace hue::chatroom

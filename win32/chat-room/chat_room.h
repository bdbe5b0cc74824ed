#pragma once

#include <cstdio>
#include <deque>

#include "win32/chat-room/options.h"
#include "win32/chat-room/room_geometry.h"
#include "win32/common/windows_api.h"

namespace hue::chatroom {

struct ChatClient;

// The id of a room's "Send" button.
inline constexpr int kSendButtonId = 1;

// One chat room: its client window and the five children the tool looks for.
struct Room {
    ChatClient* client = nullptr;
    HWND window = nullptr;
    HWND conversation = nullptr;  // first "RICHCNTL": the room's lines
    HWND input = nullptr;         // second "RICHCNTL": the input box
    HWND people = nullptr;        // "_AOL_Listbox"
    HWND send = nullptr;          // "_AOL_Icon"
    HWND name = nullptr;          // "_AOL_Static"
};

struct ChatClient {
    Options options;
    int dpi = kDesignDpi;  // the screen's, which every window of the client is laid out for
    Box frameBox{};        // where the frame opened, in pixels
    std::FILE* transcript = nullptr;
    HWND frame = nullptr;
    HWND mdi = nullptr;
    HWND welcome = nullptr;
    std::deque<Room> rooms;  // each room's window holds its address, which a deque keeps
};

// Registers the window classes and builds the frame with its client windows.
bool CreateChatClient(HINSTANCE instance, ChatClient& client);

}  // namespace hue::chatroom

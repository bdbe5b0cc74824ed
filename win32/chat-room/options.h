#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win32/chat-room/room_geometry.h"

namespace hue::chatroom {

// The substitute chat client's arrangement, from its command line.
struct Options {
    std::string screenName = "VelmorFan";
    std::optional<std::string> transcript;  // file that gets every posted line, as its bytes arrived
    int rooms = 1;
    bool welcome = true;
    bool welcomeBehindRooms = false;  // the welcome window below the rooms in Z order
    bool decoy = false;               // a topmost client window with three of the four child classes
    bool noInputBox = false;          // rooms without their second "RICHCNTL"
    unsigned slowInputMs = 0;         // the input box takes this long over each WM_SETTEXT and Enter
    std::optional<Box> geometry;      // the frame's place and size in pixels, as given; else kFrameBox
    bool help = false;                // --help: show the usage and do nothing else
};

// Parses the arguments; on a bad one, returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error);

extern const char kChatRoomUsage[];

}  // namespace hue::chatroom

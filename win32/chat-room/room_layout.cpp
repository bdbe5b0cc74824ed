#include "win32/chat-room/room_layout.h"

namespace hue::chatroom {
namespace {

// One edge of a child: `offset` pixels from the near side of the room's client area (left or top),
// or from its far side (right or bottom).
struct Edge {
    int offset;
    bool fromFar = false;
    int At(int length) const { return fromFar ? length - offset : offset; }
};
constexpr Edge Far(int offset) { return {offset, true}; }

struct ChildPlace {
    HWND Room::*child;
    Edge left, top, right, bottom;
};

// The name along the top; the conversation beside the list of people; the input box and the
// Send button along the bottom.
// clang-format off
constexpr ChildPlace kRoomLayout[] = {
    //                   left       top       right      bottom
    {&Room::name,         {4},      {2},      Far(4),    {20}},
    {&Room::conversation, {4},      {22},     Far(128),  Far(36)},
    {&Room::people,       Far(124), {22},     Far(4),    Far(36)},
    {&Room::input,        {4},      Far(32),  Far(80),   Far(4)},
    {&Room::send,         Far(76),  Far(32),  Far(4),    Far(4)},
};
// clang-format on

// Client windows open this far apart, and this much smaller than the frame.
constexpr int kCascadeStep = 24, kCascadeMargin = 12;
constexpr int kNarrowerThanFrame = 80, kShorterThanFrame = 120;

}  // namespace

Box CascadedBox(const Options& options, int index) {
    const int corner = kCascadeMargin + kCascadeStep * index;
    return {corner, corner, options.width - kNarrowerThanFrame, options.height - kShorterThanFrame};
}

void Place(HWND window, const Box& box) {
    MoveWindow(window, box.left, box.top, box.width, box.height, TRUE);
}

void LayOutRoom(const Room& room, int width, int height) {
    for (const ChildPlace& place : kRoomLayout) {
        const HWND child = room.*place.child;
        if (!child) continue;  // not made yet, or a room without an input box
        const int left = place.left.At(width), top = place.top.At(height);
        MoveWindow(child, left, top, place.right.At(width) - left, place.bottom.At(height) - top, TRUE);
    }
}

}  // namespace hue::chatroom

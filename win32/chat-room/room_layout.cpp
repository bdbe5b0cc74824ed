#include "win32/chat-room/room_layout.h"

namespace hue::chatroom {
namespace {

HWND ChildWindow(const Room& room, RoomChild child) {
    switch (child) {
        case RoomChild::name:
            return room.name;
        case RoomChild::conversation:
            return room.conversation;
        case RoomChild::people:
            return room.people;
        case RoomChild::input:
            return room.input;
        case RoomChild::send:
            return room.send;
    }
    return nullptr;
}

}  // namespace

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

void Place(HWND window, const Box& box) {
    MoveWindow(window, box.left, box.top, box.width, box.height, TRUE);
}

void LayOutRoom(const Room& room, int width, int height) {
    for (const ChildPlace& place : kRoomLayout) {
        const HWND child = ChildWindow(room, place.child);
        if (!child) continue;  // not made yet, or a room without an input box
        Place(child, RoomChildBox(place, width, height, room.client->dpi));
    }
}

}  // namespace hue::chatroom

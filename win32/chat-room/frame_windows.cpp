#include "win32/chat-room/frame_windows.h"

#include <memory>
#include <string>

#include "win32/chat-room/chat_lines.h"
#include "win32/chat-room/chat_room.h"
#include "win32/chat-room/rich_control.h"
#include "win32/chat-room/room_layout.h"

namespace hue::chatroom {
namespace {

template <class State>
State* StateOf(HWND window) {
    return reinterpret_cast<State*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Attach(HWND window, void* state) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
}

}  // namespace

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        Attach(window, reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    const ChatClient* client = StateOf<ChatClient>(window);
    return DefFrameProcW(window, client ? client->mdi : nullptr, message, wParam, lParam);
}

LRESULT CALLBACK ClientWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // An MDI child's creation parameter comes wrapped in an MDICREATESTRUCT.
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (const auto* mdiCreate = static_cast<const MDICREATESTRUCTW*>(create->lpCreateParams))
            Attach(window, reinterpret_cast<void*>(mdiCreate->lParam));
    }
    if (Room* room = StateOf<Room>(window)) {
        switch (message) {
            case kPostInput:
                if (room->input) PostLine(*room);
                return 0;
            case WM_COMMAND:
                if (LOWORD(wParam) == kSendButtonId && room->input) PostLine(*room);
                return 0;
            case kShowLine: {
                const std::unique_ptr<std::wstring> line(reinterpret_cast<std::wstring*>(lParam));
                ShowLine(*room, *line);
                return 0;
            }
            case kHang:
                Sleep(static_cast<DWORD>(wParam) * 1000);
                return 0;
            case WM_SIZE:
                LayOutRoom(*room, LOWORD(lParam), HIWORD(lParam));
                break;
        }
    }
    return DefMDIChildProcW(window, message, wParam, lParam);
}

}  // namespace hue::chatroom

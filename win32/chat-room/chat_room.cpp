#include "win32/chat-room/chat_room.h"

#include <string>

#include "win32/chat-room/chat_lines.h"
#include "win32/chat-room/room_layout.h"
#include "win32/chat-room/window_classes.h"
#include "win32/common/ansi_text.h"

namespace hue::chatroom {
namespace {

// A child window; `createParams` reaches its window procedure at WM_NCCREATE.
HWND CreateChild(HINSTANCE instance, HWND parent, const char* className, const char* text, DWORD style,
                 int id = 0, void* createParams = nullptr) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, createParams);
}

// A client window of the frame; `room` (nullptr for other windows) is attached to it at WM_NCCREATE.
HWND CreateClientWindow(HINSTANCE instance, ChatClient& client, const std::string& caption, int index,
                        Room* room) {
    const Box box = CascadedBox(client.frameBox.width, client.frameBox.height, index, client.dpi);
    return CreateWindowExW(WS_EX_MDICHILD, kClientWindowClass, win32::Utf8ToWide(caption).c_str(),
                           WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, box.left, box.top, box.width,
                           box.height, client.mdi, nullptr, instance, room);
}

void CreateRoom(HINSTANCE instance, ChatClient& client, int number) {
    const std::string name =
        number == 1 ? "Town Square - Lobby" : "Town Square - Room " + std::to_string(number);
    Room& room = client.rooms.emplace_back();
    room.client = &client;
    room.window = CreateClientWindow(instance, client, name, number, &room);
    room.name = CreateChild(instance, room.window, "_AOL_Static", name.c_str(), 0);
    room.conversation =
        CreateChild(instance, room.window, kRichControlClass, "",
                    WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, &client.options);
    if (!client.options.noInputBox) {
        room.input = CreateChild(instance, room.window, kRichControlClass, "",
                                 WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, &client.options);
    }
    room.people = CreateChild(instance, room.window, "_AOL_Listbox", "", WS_BORDER | WS_VSCROLL);
    for (const std::string& person : {client.options.screenName, std::string("Ada"), std::string("Bo")}) {
        SendMessageW(room.people, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(win32::Utf8ToWide(person).c_str()));
    }
    room.send =
        CreateChild(instance, room.window, "_AOL_Icon", "Send", BS_PUSHBUTTON | WS_TABSTOP, kSendButtonId);
    RECT area;
    GetClientRect(room.window, &area);
    LayOutRoom(room, area.right, area.bottom);
}

void CreateWelcome(HINSTANCE instance, ChatClient& client) {
    client.welcome = CreateClientWindow(instance, client, "", 0, nullptr);
    SetScreenName(client, client.options.screenName);
    Place(client.welcome, ScaleBox(kWelcomeBox, client.dpi));
    Place(CreateChild(instance, client.welcome, "STATIC", "You are signed on.", 0),
          ScaleBox(kWelcomeTextBox, client.dpi));
}

void CreateDecoy(HINSTANCE instance, ChatClient& client) {
    // Three of the four chat-room child classes: not a chat room.
    const HWND decoy = CreateClientWindow(instance, client, "Buddy List", 4, nullptr);
    Place(decoy, ScaleBox(kDecoyBox, client.dpi));
    CreateChild(instance, decoy, kRichControlClass, "", ES_MULTILINE | ES_READONLY, 0, &client.options);
    CreateChild(instance, decoy, kRichControlClass, "", 0, 0, &client.options);
    CreateChild(instance, decoy, "_AOL_Listbox", "", 0);
    CreateChild(instance, decoy, "_AOL_Icon", "Go", 0);
}

}  // namespace

bool CreateChatClient(HINSTANCE instance, ChatClient& client) {
    if (!RegisterChatClientClasses(instance)) return false;
    const Options& options = client.options;
    client.dpi = ScreenDpi();
    client.frameBox = options.geometry ? *options.geometry : ScaleBox(kFrameBox, client.dpi);
    const Box& frame = client.frameBox;
    client.frame = CreateWindowExW(0, kFrameClass, L"Chat room (stand-in client)",
                                   WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, frame.left, frame.top, frame.width,
                                   frame.height, nullptr, nullptr, instance, &client);
    if (!client.frame) return false;
    CLIENTCREATESTRUCT mdiCreate{nullptr, 1000};
    client.mdi =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"MDIClient", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                        0, 0, 0, client.frame, nullptr, instance, &mdiCreate);
    RECT area;
    GetClientRect(client.frame, &area);
    MoveWindow(client.mdi, 0, 0, area.right, area.bottom, TRUE);

    // Each new client window goes on top, so they are made bottom first.
    if (options.welcome && options.welcomeBehindRooms) CreateWelcome(instance, client);
    for (int number = options.rooms; number >= 1; --number) CreateRoom(instance, client, number);
    if (options.welcome && !options.welcomeBehindRooms) CreateWelcome(instance, client);
    if (options.decoy) CreateDecoy(instance, client);

    ShowWindow(client.frame, SW_SHOWNORMAL);
    UpdateWindow(client.frame);
    return true;
}

}  // namespace hue::chatroom

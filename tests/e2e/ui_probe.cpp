// ui-probe.exe: what the end-to-end tests cannot see from X. Run under Wine beside the tool.
//   ui-probe layout        every control's name and pixel box at 96 dpi, from the control table
//   ui-probe state         the tool window's box, whether it is minimised and topmost, the
//                          control that has the keyboard focus, the selected option, Text2 and
//                          the window holding the mouse
//   ui-probe foreground    the class of the foreground window, the tool running or not
//   ui-probe title         the tool window's title, from the control table
//   ui-probe boxes         every child window's name and box in the tool window's client area, as
//                          the window made them
//   ui-probe notify NAME   sends the tool window the BN_CLICKED that Windows sends for a radio button
//                          that gets the focus, for the named option, selected or not
//   ui-probe cancel-mode   sends the tool window WM_CANCELMODE, as the system does when something
//                          takes the mouse away; the window loses its mouse capture
//   ui-probe repeat-enter NAME  posts the named button an auto-repeated Enter (lParam bit 30 set)
//   ui-probe xbutton NAME  sends the tool window the first X button's press at the named control's
//                          centre and prints what the window answered
//   ui-probe restore       restores the minimised window, as the task bar would
//   ui-probe close         closes it through the window system, as the task bar's Close would
//   ui-probe chat-input    the screen box of the chat room's input box
//   ui-probe text NAME     the text of the tool's control NAME (a text box), in UTF-8
//   ui-probe answers SECONDS  for that long, sends the tool window WM_NULL again and again and
//                          prints the longest round trip in milliseconds: how long the window went
//                          without answering ("longest MS", "rounds N")
//   ui-probe notice        the notice the tool shows in its balloon, or "none"
//   ui-probe windows-version  the Windows version programs are told, MAJOR.MINOR
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "client/client_windows.h"
#include "ui/layout.h"
#include "win32/common/ansi_text.h"
#include "win32/common/user32_window_system.h"
#include "win32/common/windows_api.h"
#include "win32/hue-weaver/form1_identity.h"

namespace {

HWND ToolWindow() { return FindWindowW(hue::win32::kForm1Class, nullptr); }

int Answers(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    long long longest = 0;
    int rounds = 0;
    while (Clock::now() < end) {
        const HWND window = ToolWindow();
        if (window) {
            const auto sent = Clock::now();
            DWORD_PTR result = 0;
            // A window that never answers shows as a minute.
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
            const auto took =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
            if (took > longest) longest = took;
            ++rounds;
        }
        Sleep(50);
    }
    std::printf("longest %lld\nrounds %d\n", longest, rounds);
    return 0;
}

struct BalloonSearch {
    DWORD process;
    std::wstring name;
};

// A CALLBACK function, not a lambda: 32-bit Windows calls it with the stdcall convention.
BOOL CALLBACK FindBalloon(HWND window, LPARAM parameter) {
    auto* found = reinterpret_cast<BalloonSearch*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (process != found->process || std::wcscmp(className, L"tooltips_class32") != 0 ||
        !IsWindowVisible(window))
        return TRUE;
    wchar_t name[512] = {};
    GetWindowTextW(window, name, 512);
    found->name = name;
    return FALSE;
}

// The visible balloon among the tool's windows; its name carries the notice.
int Notice() {
    DWORD tool = 0;
    if (const HWND window = ToolWindow()) GetWindowThreadProcessId(window, &tool);
    BalloonSearch search{tool, L""};
    EnumWindows(FindBalloon, reinterpret_cast<LPARAM>(&search));
    if (tool == 0 || search.name.empty()) {
        std::printf("none\n");
        return 0;
    }
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, search.name.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr);
    std::printf("%s\n", utf8);
    return 0;
}

using hue::win32::kFirstControlId;

const char* NameOf(HWND control) {
    const int id = GetDlgCtrlID(control) - kFirstControlId;
    if (id < 0 || id >= static_cast<int>(hue::ui::kControlCount)) return "other";
    return hue::ui::kControls[static_cast<std::size_t>(id)].name.data();
}

const hue::ui::ControlSpec* Named(const char* name) {
    for (const hue::ui::ControlSpec& row : hue::ui::kControls) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

HWND ControlWindow(HWND window, const hue::ui::ControlSpec& row) {
    return GetDlgItem(window, kFirstControlId + static_cast<int>(row.id));
}

std::string WindowText(HWND control) {
    // WM_GETTEXT crosses the process boundary; GetWindowText would not ask the edit control.
    std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return hue::win32::WideToUtf8(text);
}

std::string ForegroundClass() {
    char name[256] = "none";
    if (const HWND foreground = GetForegroundWindow()) GetClassNameA(foreground, name, sizeof name);
    return name;
}

BOOL CALLBACK PrintBox(HWND control, LPARAM window) {
    RECT box;
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(window), reinterpret_cast<POINT*>(&box), 2);
    std::printf("%s %ld %ld %ld %ld\n", NameOf(control), box.left, box.top, box.right, box.bottom);
    return TRUE;
}

// The focus or the capture window of the tool's thread, by name.
const char* ThreadWindow(HWND window, HWND GUITHREADINFO::*which) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !(info.*which)) return "none";
    if (info.*which == window) return "Form1";
    return NameOf(info.*which);
}

const char* SelectedOption(HWND window) {
    for (const hue::ui::ControlSpec& row : hue::ui::kControls) {
        if (row.kind == hue::ui::ControlKind::Option &&
            SendMessageW(ControlWindow(window, row), BM_GETCHECK, 0, 0) == BST_CHECKED)
            return row.name.data();
    }
    return "none";
}

}  // namespace

int main(int argc, char** argv) {
    const char* command = argc > 1 ? argv[1] : "";
    if (std::strcmp(command, "layout") == 0) {
        for (const hue::ui::ControlSpec& row : hue::ui::kControls) {
            const hue::ui::PixelRect r = hue::ui::ControlRect(row.id, 96);
            std::printf("%.*s %d %d %d %d\n", static_cast<int>(row.name.size()), row.name.data(), r.left,
                        r.top, r.right, r.bottom);
        }
        return 0;
    }
    if (std::strcmp(command, "chat-input") == 0) {
        hue::win32::User32WindowSystem windows;
        const HWND input = reinterpret_cast<HWND>(hue::FindInputBox(windows, hue::FindChatRoom(windows)));
        RECT box{};
        if (!input || !GetWindowRect(input, &box)) return 1;
        std::printf("%ld %ld %ld %ld\n", box.left, box.top, box.right, box.bottom);
        return 0;
    }
    if (std::strcmp(command, "title") == 0) {
        std::printf("%.*s\n", static_cast<int>(hue::ui::kForm1.caption.size()),
                    hue::ui::kForm1.caption.data());
        return 0;
    }
    if (std::strcmp(command, "foreground") == 0) {
        std::printf("%s\n", ForegroundClass().c_str());
        return 0;
    }
    if (std::strcmp(command, "answers") == 0) return Answers(argc > 2 ? std::atof(argv[2]) : 10);
    if (std::strcmp(command, "notice") == 0) return Notice();
    if (std::strcmp(command, "windows-version") == 0) {
        OSVERSIONINFOW version{};
        version.dwOSVersionInfoSize = sizeof version;
        if (!GetVersionExW(&version)) return 1;
        std::printf("%lu.%lu\n", version.dwMajorVersion, version.dwMinorVersion);
        return 0;
    }
    const HWND window = ToolWindow();
    if (!window) {
        std::printf("no-window\n");
        return 1;
    }
    if (std::strcmp(command, "state") == 0) {
        RECT box;
        GetWindowRect(window, &box);
        const bool topmost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        std::printf(
            "box %ld %ld %ld %ld\niconic %d\ntopmost %d\nvisible %d\nfocus %s\nselected %s\ntext2 "
            "%s\ncapture %s\n",
            box.left, box.top, box.right, box.bottom, IsIconic(window) ? 1 : 0, topmost ? 1 : 0,
            IsWindowVisible(window) ? 1 : 0, ThreadWindow(window, &GUITHREADINFO::hwndFocus),
            SelectedOption(window),
            WindowText(ControlWindow(window, hue::ui::Spec(hue::ui::ControlId::Text2))).c_str(),
            ThreadWindow(window, &GUITHREADINFO::hwndCapture));
        return 0;
    }
    if (std::strcmp(command, "boxes") == 0) {
        EnumChildWindows(window, PrintBox, reinterpret_cast<LPARAM>(window));
        return 0;
    }
    if (std::strcmp(command, "cancel-mode") == 0) {
        SendMessageW(window, WM_CANCELMODE, 0, 0);
        return 0;
    }
    const hue::ui::ControlSpec* row = argc > 2 ? Named(argv[2]) : nullptr;
    if (std::strcmp(command, "text") == 0 && row) {
        std::printf("%s\n", WindowText(ControlWindow(window, *row)).c_str());
        return 0;
    }
    if (std::strcmp(command, "notify") == 0 && row) {
        const HWND control = ControlWindow(window, *row);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                     reinterpret_cast<LPARAM>(control));
        return 0;
    }
    if (std::strcmp(command, "repeat-enter") == 0 && row) {
        // Repeat count 1, bit 30: the key was down before this message.
        PostMessageW(ControlWindow(window, *row), WM_KEYDOWN, VK_RETURN, 0x40000001);
        return 0;
    }
    if (std::strcmp(command, "xbutton") == 0 && row) {
        const hue::ui::PixelRect r = hue::ui::ControlRect(row->id, 96);
        const LRESULT answer = SendMessageW(window, WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1),
                                            MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        std::printf("%ld\n", static_cast<long>(answer));
        return 0;
    }
    if (std::strcmp(command, "close") == 0) {
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    if (std::strcmp(command, "restore") == 0) {
        ShowWindow(window, SW_RESTORE);
        return 0;
    }
    std::fprintf(
        stderr,
        "usage: ui-probe layout|state|boxes|restore|close|chat-input|text NAME|cancel-mode|notify NAME|"
        "repeat-enter NAME|xbutton NAME|answers SECONDS|notice|foreground|title\n");
    return 2;
}

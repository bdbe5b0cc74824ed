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
//   ui-probe slider-tip    the text of the tip shown beside the window for a slider, or "none"
//   ui-probe glyphs NAME   for each character in view in the text box NAME: its index and its
//                          screen box (left top right bottom), as the edit control places it
//   ui-probe sliders       every slider's name and value
//   ui-probe accessible-name NAME  the accessible name of the control NAME
//   ui-probe colour-dialog the colour dialog's red, green and blue boxes (value and screen box)
//                          and whether it is topmost, or "none"
//   ui-probe keystrokes N  types N letters at the end of Text1 (the WM_CHAR a key becomes), each
//                          answered only once the box has taken it and drawn the line again,
//                          and prints the median and the longest time a letter took ("median MS",
//                          "longest MS"), then takes them out again
//   ui-probe rich-clipboard TEXT  puts TEXT on the clipboard as plain text and, in red and bold, as
//                          rich text and HTML, as a word processor would
//   ui-probe windows-version  the Windows version programs are told, MAJOR.MINOR
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "client/client_windows.h"
#include "ui/layout.h"
#include "win32/common/ansi_text.h"
#include "win32/common/user32_window_system.h"
#include "win32/common/windows_api.h"
#include "win32/hue-weaver/form1_identity.h"
// After <windows.h>, which they need.
#include <commctrl.h>
#include <oleacc.h>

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
    bool balloon;
};

// A CALLBACK function, not a lambda: 32-bit Windows calls it with the stdcall convention.
BOOL CALLBACK FindBalloon(HWND window, LPARAM parameter) {
    auto* found = reinterpret_cast<BalloonSearch*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    const bool balloon = (GetWindowLongW(window, GWL_STYLE) & TTS_BALLOON) != 0;
    if (process != found->process || std::wcscmp(className, L"tooltips_class32") != 0 ||
        !IsWindowVisible(window) || balloon != found->balloon)
        return TRUE;
    wchar_t name[512] = {};
    GetWindowTextW(window, name, 512);
    found->name = name;
    return FALSE;
}

// The visible tip among the tool's windows, a balloon or not; its name carries the text.
int ToolTip(bool balloon) {
    DWORD tool = 0;
    if (const HWND window = ToolWindow()) GetWindowThreadProcessId(window, &tool);
    BalloonSearch search{tool, L"", balloon};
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

// The tool's colour dialog: the dialog box owned by its window.
BOOL CALLBACK FindColourDialog(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wcscmp(className, L"#32770") != 0 || GetWindow(window, GW_OWNER) != ToolWindow() ||
        !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

int ColourDialog() {
    HWND dialog = nullptr;
    if (ToolWindow()) EnumWindows(FindColourDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) {
        std::printf("none\n");
        return 0;
    }
    // The fully open dialog's boxes for red, green and blue (colordlg.h's COLOR_RED ...).
    const std::pair<const char*, int> boxes[] = {{"red", 706}, {"green", 707}, {"blue", 708}};
    for (const auto& [name, id] : boxes) {
        const HWND box = GetDlgItem(dialog, id);
        RECT r{};
        GetWindowRect(box, &r);
        std::printf("%s %s %ld %ld %ld %ld\n", name, WindowText(box).c_str(), r.left, r.top, r.right,
                    r.bottom);
    }
    std::printf("topmost %d\n", (GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0 ? 1 : 0);
    return 0;
}

bool PutOnClipboard(UINT format, const void* data, std::size_t size) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return false;
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory)) return true;
    GlobalFree(memory);
    return false;
}

int RichClipboard(const char* utf8) {
    const std::wstring text = hue::win32::Utf8ToWide(utf8);
    const std::string rtf =
        std::string("{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}\\cf1\\b ") + utf8 + "}";
    const std::string fragment = std::string("<b style=\"color:red\">") + utf8 + "</b>";
    // CF_HTML: a header of byte offsets into the UTF-8 that follows.
    const std::string html =
        "<html><body><!--StartFragment-->" + fragment + "<!--EndFragment--></body></html>";
    char header[200];
    const int headerLength = std::snprintf(header, sizeof header,
                                           "Version:0.9\r\nStartHTML:%010d\r\nEndHTML:%010d\r\n"
                                           "StartFragment:%010d\r\nEndFragment:%010d\r\n",
                                           0, 0, 0, 0);
    const int start = headerLength;
    const int fragmentStart = start + static_cast<int>(html.find(fragment));
    std::snprintf(
        header, sizeof header,
        "Version:0.9\r\nStartHTML:%010d\r\nEndHTML:%010d\r\nStartFragment:%010d\r\nEndFragment:%010d\r\n",
        start, start + static_cast<int>(html.size()), fragmentStart,
        fragmentStart + static_cast<int>(fragment.size()));
    const std::string cfHtml = header + html;
    if (!OpenClipboard(nullptr)) return 1;
    EmptyClipboard();
    const bool put =
        PutOnClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t)) &&
        PutOnClipboard(RegisterClipboardFormatW(L"Rich Text Format"), rtf.c_str(), rtf.size() + 1) &&
        PutOnClipboard(RegisterClipboardFormatW(L"HTML Format"), cfHtml.c_str(), cfHtml.size() + 1);
    CloseClipboard();
    return put ? 0 : 1;
}

int AccessibleName(HWND control) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* accessible = nullptr;
    BSTR name = nullptr;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    if (SUCCEEDED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                             reinterpret_cast<void**>(&accessible))) &&
        SUCCEEDED(accessible->get_accName(self, &name)) && name) {
        std::printf("%s\n", hue::win32::WideToUtf8(name).c_str());
        SysFreeString(name);
    } else {
        std::printf("none\n");
    }
    if (accessible) accessible->Release();
    CoUninitialize();
    return 0;
}

int Keystrokes(HWND window, int count) {
    using Clock = std::chrono::steady_clock;
    const HWND box = ControlWindow(window, hue::ui::Spec(hue::ui::kLineToSend));
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(-1), -1);  // the caret to the end
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const wchar_t letter = static_cast<wchar_t>(L'a' + i % 26);
        const auto start = Clock::now();
        // Sent, not posted: each returns once the box has taken the key, recoloured and redrawn.
        SendMessageW(box, WM_CHAR, letter, 1);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    for (int i = 0; i < count; ++i) SendMessageW(box, WM_CHAR, VK_BACK, 1);
    std::sort(times.begin(), times.end());
    std::printf("median %.2f\nlongest %.2f\n", times.empty() ? 0.0 : times[times.size() / 2],
                times.empty() ? 0.0 : times.back());
    return 0;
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
    if (std::strcmp(command, "notice") == 0) return ToolTip(true);
    if (std::strcmp(command, "slider-tip") == 0) return ToolTip(false);
    if (std::strcmp(command, "colour-dialog") == 0) return ColourDialog();
    if (std::strcmp(command, "rich-clipboard") == 0 && argc > 2) return RichClipboard(argv[2]);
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
    if (std::strcmp(command, "sliders") == 0) {
        for (const hue::ui::ControlSpec& slider : hue::ui::kControls) {
            if (slider.kind != hue::ui::ControlKind::Slider) continue;
            std::printf("%s %d\n", slider.name.data(), GetScrollPos(ControlWindow(window, slider), SB_CTL));
        }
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
    if (std::strcmp(command, "glyphs") == 0 && row) {
        const HWND box = ControlWindow(window, *row);
        const auto length = static_cast<std::size_t>(SendMessageW(box, WM_GETTEXTLENGTH, 0, 0));
        RECT client;
        GetClientRect(box, &client);
        // Cross-process: EM_POSFROMCHAR carries no pointer. It answers -1 past the last character.
        const auto at = [&](std::size_t i) {
            const auto position = static_cast<DWORD>(SendMessageW(box, EM_POSFROMCHAR, i, 0));
            POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
            return point;
        };
        const int height = client.bottom;
        for (auto i = static_cast<std::size_t>(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0));
             i + 1 < length; ++i) {
            POINT left = at(i), right = at(i + 1);
            if (right.x > client.right) break;
            POINT topLeft{left.x, left.y}, bottomRight{right.x, height};
            ClientToScreen(box, &topLeft);
            ClientToScreen(box, &bottomRight);
            std::printf("%zu %ld %ld %ld %ld\n", i, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
        }
        return 0;
    }
    if (std::strcmp(command, "keystrokes") == 0 && argc > 2) return Keystrokes(window, std::atoi(argv[2]));
    if (std::strcmp(command, "accessible-name") == 0 && row)
        return AccessibleName(ControlWindow(window, *row));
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
        "repeat-enter NAME|xbutton NAME|answers SECONDS|notice|slider-tip|foreground|title|glyphs "
        "NAME|sliders|"
        "accessible-name NAME|colour-dialog|rich-clipboard TEXT|keystrokes N|windows-version\n");
    return 2;
}

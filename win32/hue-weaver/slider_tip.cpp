#include "win32/hue-weaver/slider_tip.h"

#include <commctrl.h>

namespace hue::win32 {
namespace {

// Version 5 of the common controls refuses a TOOLINFO of the size version 6 defines.
TOOLINFOW Tool(HWND owner) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner;
    tool.uId = 2;
    return tool;
}

constexpr int kGap = 4;  // pixels between the window and the tip

}  // namespace

SliderTip::~SliderTip() {
    if (tip_) DestroyWindow(tip_);
}

void SliderTip::Show(HWND owner, HWND slider, const std::wstring& name) {
    if (!tip_) {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
        InitCommonControlsEx(&classes);
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
        if (!tip_) return;
        owner_ = owner;
        TOOLINFOW tool = Tool(owner);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    if (name == shown_ && IsWindowVisible(tip_)) return;
    shown_ = name;
    TOOLINFOW tool = Tool(owner_);
    tool.lpszText = shown_.data();
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SetWindowTextW(tip_, shown_.c_str());  // for accessibility tools (and the tests)

    RECT window, box;
    GetWindowRect(owner_, &window);
    GetWindowRect(slider, &box);
    const auto size =
        static_cast<DWORD>(SendMessageW(tip_, TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool)));
    const int width = LOWORD(size);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor);
    // Right of the window; left of it where the screen ends first.
    int left = window.right + kGap;
    if (left + width > monitor.rcWork.right) left = window.left - kGap - width;
    SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(left, box.top));
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void SliderTip::Hide() {
    if (!tip_ || !IsWindowVisible(tip_)) return;
    TOOLINFOW tool = Tool(owner_);
    SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace hue::win32

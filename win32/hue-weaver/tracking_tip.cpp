#include "win32/hue-weaver/tracking_tip.h"

#include <commctrl.h>

namespace hue::win32 {
namespace {

// Version 5 of the common controls refuses a TOOLINFO of the size version 6 defines.
TOOLINFOW Tool(HWND owner, std::wstring& text) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner;
    tool.uId = 1;
    tool.lpszText = text.data();
    return tool;
}

}  // namespace

TrackingTip::~TrackingTip() {
    if (tip_) DestroyWindow(tip_);
}

bool TrackingTip::Make(HWND owner, DWORD style) {
    if (tip_) return true;
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
    if (!tip_) return false;
    owner_ = owner;
    TOOLINFOW tool = Tool(owner_, text_);
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return true;
}

void TrackingTip::SetText(const std::wstring& text, const std::wstring& name) {
    text_ = text;
    TOOLINFOW tool = Tool(owner_, text_);
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SetWindowTextW(tip_, name.c_str());
}

int TrackingTip::Width() {
    TOOLINFOW tool = Tool(owner_, text_);
    return LOWORD(
        static_cast<DWORD>(SendMessageW(tip_, TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool))));
}

void TrackingTip::ShowAt(int x, int y) {
    TOOLINFOW tool = Tool(owner_, text_);
    SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void TrackingTip::Hide() {
    if (!tip_) return;
    TOOLINFOW tool = Tool(owner_, text_);
    SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace hue::win32

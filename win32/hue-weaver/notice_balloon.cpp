#include "win32/hue-weaver/notice_balloon.h"

#include <commctrl.h>

#include <string>

#include "win32/common/ansi_text.h"

namespace hue::win32 {
namespace {

constexpr UINT kShownMilliseconds = 12000;
constexpr int kWidestBalloon = 320;

// Version 5 of the common controls refuses a TOOLINFO of the size version 6 defines.
TOOLINFOW Tool(HWND owner) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner;
    tool.uId = 1;
    return tool;
}

}  // namespace

NoticeBalloon::~NoticeBalloon() {
    if (tip_) DestroyWindow(tip_);
}

void NoticeBalloon::Show(HWND owner, HWND anchor, const ui::NoticeText& notice) {
    if (!tip_) {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
        InitCommonControlsEx(&classes);
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
        if (!tip_) return;
        owner_ = owner;
        TOOLINFOW tool = Tool(owner);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, kWidestBalloon);
    }
    Hide();
    std::wstring text = Utf8ToWide(notice.text);
    const std::wstring title = Utf8ToWide(notice.title);
    TOOLINFOW tool = Tool(owner);
    tool.lpszText = text.data();
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tip_, TTM_SETTITLEW, TTI_WARNING, reinterpret_cast<LPARAM>(title.c_str()));
    // The tooltip's own name carries the notice too, for accessibility tools (and the tests).
    SetWindowTextW(tip_, (title + L": " + text).c_str());
    RECT box;
    GetWindowRect(anchor, &box);
    // The stem a quarter in from the left, so the balloon, which opens to the right, stays near the window.
    SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM((3 * box.left + box.right) / 4, box.bottom));
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    SetTimer(owner, kHideTimer, kShownMilliseconds, nullptr);
}

void NoticeBalloon::Hide() {
    if (!tip_) return;
    TOOLINFOW tool = Tool(owner_);
    SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    KillTimer(owner_, kHideTimer);
}

}  // namespace hue::win32

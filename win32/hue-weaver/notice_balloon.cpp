#include "win32/hue-weaver/notice_balloon.h"

#include <commctrl.h>

#include <string>

#include "win32/common/ansi_text.h"

namespace hue::win32 {
namespace {

constexpr UINT kShownMilliseconds = 12000;
constexpr int kWidestBalloon = 320;

}  // namespace

void NoticeBalloon::Show(HWND owner, HWND anchor, const ui::NoticeText& notice) {
    if (!tip_.Window()) {
        if (!tip_.Make(owner, TTS_BALLOON)) return;
        SendMessageW(tip_.Window(), TTM_SETMAXTIPWIDTH, 0, kWidestBalloon);
    }
    owner_ = owner;
    Hide();
    const std::wstring text = Utf8ToWide(notice.text);
    const std::wstring title = Utf8ToWide(notice.title);
    tip_.SetText(text, title + L": " + text);
    SendMessageW(tip_.Window(), TTM_SETTITLEW, TTI_WARNING, reinterpret_cast<LPARAM>(title.c_str()));
    RECT box;
    GetWindowRect(anchor, &box);
    // The stem a quarter in from the left, so the balloon, which opens to the right, stays near the window.
    tip_.ShowAt((3 * box.left + box.right) / 4, box.bottom);
    SetTimer(owner, kHideTimer, kShownMilliseconds, nullptr);
}

void NoticeBalloon::Hide() {
    tip_.Hide();
    if (owner_) KillTimer(owner_, kHideTimer);
}

}  // namespace hue::win32

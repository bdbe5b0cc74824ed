#pragma once

#include "ui/notice.h"
#include "win32/hue-weaver/tracking_tip.h"

namespace hue::win32 {

// A balloon pointing at a control, for a notice that must not stop the window as a message box
// would. It is a tracking tooltip of its own rather than EM_SHOWBALLOONTIP, which needs version 6 of
// the common controls (and Wine's edit control does not show it). It goes after a while, or when
// shown again.
class NoticeBalloon {
  public:
    // Shows the notice under `anchor`; `owner` gets WM_TIMER with kHideTimer when it is time to hide.
    void Show(HWND owner, HWND anchor, const ui::NoticeText& notice);
    void Hide();

    static constexpr UINT_PTR kHideTimer = 0x4E01;

  private:
    TrackingTip tip_;
    HWND owner_ = nullptr;
};

}  // namespace hue::win32

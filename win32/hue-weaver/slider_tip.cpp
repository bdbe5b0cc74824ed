#include "win32/hue-weaver/slider_tip.h"

namespace hue::win32 {
namespace {

constexpr int kGap = 4;  // pixels between the window and the tip

}  // namespace

void SliderTip::Show(HWND owner, HWND slider, const std::wstring& name) {
    if (!tip_.Make(owner, 0)) return;
    if (name == shown_ && IsWindowVisible(tip_.Window())) return;
    shown_ = name;
    tip_.SetText(shown_, shown_);
    RECT window, box;
    GetWindowRect(owner, &window);
    GetWindowRect(slider, &box);
    const int width = tip_.Width();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    // Right of the window; left of it where the screen ends first.
    int left = window.right + kGap;
    if (left + width > monitor.rcWork.right) left = window.left - kGap - width;
    tip_.ShowAt(left, box.top);
}

void SliderTip::Hide() {
    if (tip_.Window() && IsWindowVisible(tip_.Window())) tip_.Hide();
}

}  // namespace hue::win32

#pragma once

#include <string>

#include "win32/common/windows_api.h"
#include "win32/hue-weaver/tracking_tip.h"

namespace hue::win32 {

// While a slider has the focus or its thumb is dragged, a tooltip just beside the window, level
// with the slider, tells what the slider is (its colour group, the component it feeds and its
// value), so no control of the window is covered.
class SliderTip {
  public:
    void Show(HWND owner, HWND slider, const std::wstring& name);
    void Hide();

  private:
    TrackingTip tip_;
    std::wstring shown_;
};

}  // namespace hue::win32

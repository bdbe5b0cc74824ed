#pragma once

#include <memory>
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

// Names a control for screen readers: its window text, which the system's accessibility proxies
// read, and, where the system has them, a dynamic annotation of its accessible name.
class AccessibleNames {
  public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    void Name(HWND control, const std::wstring& name);

  private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace hue::win32

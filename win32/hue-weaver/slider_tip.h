#pragma once

#include <memory>
#include <string>

#include "win32/common/windows_api.h"

namespace hue::win32 {

// While a slider has the focus or its thumb is dragged, a tooltip just beside the window, level
// with the slider, tells what the slider is (its colour group, the component it feeds and its
// value), so no control of the window is covered.
class SliderTip {
  public:
    SliderTip() = default;
    ~SliderTip();
    SliderTip(const SliderTip&) = delete;
    SliderTip& operator=(const SliderTip&) = delete;

    void Show(HWND owner, HWND slider, const std::wstring& name);
    void Hide();

  private:
    HWND tip_ = nullptr;
    HWND owner_ = nullptr;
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

#pragma once

#include <string>

#include "win32/common/windows_api.h"

namespace hue::win32 {

// A tooltip of the window's own with one tool, shown exactly where it is told (a tracking tip)
// until it is hidden: the notice balloon and the slider tip.
class TrackingTip {
  public:
    TrackingTip() = default;
    ~TrackingTip();
    TrackingTip(const TrackingTip&) = delete;
    TrackingTip& operator=(const TrackingTip&) = delete;

    // Makes the tip on first use, with the extra tooltip styles given; false when it cannot be made.
    bool Make(HWND owner, DWORD style);
    HWND Window() const { return tip_; }
    // The tip's text, and its window's name, which accessibility tools (and the tests) read.
    void SetText(const std::wstring& text, const std::wstring& name);
    int Width();
    void ShowAt(int x, int y);
    void Hide();

  private:
    HWND tip_ = nullptr;
    HWND owner_ = nullptr;
    std::wstring text_;
};

}  // namespace hue::win32

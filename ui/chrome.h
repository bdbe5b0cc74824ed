#pragma once

#include <cstdint>

namespace hue::ui {

struct TwipsSize {
    float width;
    float height;
};

// The window as a whole, in place of the caption bar it lacks: moving, minimising, keeping on top
// and placing it, with user32's calls where there are some.
class Chrome {
  public:
    virtual ~Chrome() = default;

    // ReleaseCapture(): the window no longer holds the mouse.
    virtual void ReleaseMouseCapture() = 0;
    // SendMessageA(window, WM_SYSCOMMAND, wParam, address of a 16-bit zero).
    virtual void SendSysCommand(std::uintptr_t wParam) = 0;
    // SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE).
    virtual void SetWindowPosTopmost() = 0;
    virtual void Minimise() = 0;
    virtual TwipsSize ScreenSize() = 0;
    virtual TwipsSize WindowSize() = 0;
    // The layer places the window at the nearest pixel (TwipsToPixels).
    virtual void SetLeft(float twips) = 0;
    virtual void SetTop(float twips) = 0;
};

}  // namespace hue::ui

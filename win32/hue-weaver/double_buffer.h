#pragma once

#include "win32/common/windows_api.h"
#include "win32/hue-weaver/gdi_object.h"

namespace hue::win32 {

// An off-screen copy of a window's client area: drawn into and then copied to the screen in one go,
// so a repaint never shows half drawn or flickers.
class DoubleBuffer {
  public:
    // A bitmap the size of `client` in a memory context compatible with `target`, the context that
    // BeginPaint gave.
    DoubleBuffer(HDC target, const RECT& client);
    DoubleBuffer(const DoubleBuffer&) = delete;
    DoubleBuffer& operator=(const DoubleBuffer&) = delete;

    // The context to draw in.
    HDC Dc() const { return dc_.get(); }
    // Copies what was drawn to the target.
    void Present() const;

  private:
    HDC target_;
    RECT client_;
    // In this order: the bitmap is selected out before it is deleted, and both before the context.
    MemoryDc dc_;
    Bitmap bitmap_;
    SelectedObject selected_;
};

}  // namespace hue::win32

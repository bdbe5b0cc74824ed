#pragma once

#include <array>

#include "fade/colour.h"
#include "ui/layout.h"

namespace hue::ui {

// Drawing settings as the window's surface understands them.
inline constexpr int kDrawStyleInsideSolid = 6;  // a box's pen stays inside its outline
inline constexpr int kDrawModeCopyPen = 13;
inline constexpr int kScaleModePixels = 3;

// The window's drawing surface, which the gradient is painted on. Each call returns false when the
// layer refused it.
class Surface {
  public:
    virtual ~Surface() = default;

    virtual bool SetDrawStyle(int style) = 0;
    virtual bool SetDrawMode(int mode) = 0;
    virtual bool SetScaleMode(int mode) = 0;
    virtual bool SetDrawWidth(int pixels) = 0;
    virtual bool SetScaleHeight(float units) = 0;
    // The outline of the box with corners (x1, y1) and (x2, y2) in the current scale.
    virtual bool DrawBox(float x1, float y1, float x2, float y2, ColourValue colour) = 0;
};

// The four strips, top, bottom, left and right, that the outline of a box fills with a pen
// `penWidth` pixels wide that stays inside it: corners in pixels across and in units of
// `pixelsPerUnit` pixels down. The box is never thinner than the pen; strips of a box narrower
// than two pens overlap.
std::array<PixelRect, 4> BoxOutline(float x1, float y1, float x2, float y2, float pixelsPerUnit,
                                    int penWidth);

}  // namespace hue::ui

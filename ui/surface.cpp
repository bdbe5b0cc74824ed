#include "ui/surface.h"

#include <algorithm>

namespace hue::ui {

std::array<PixelRect, 4> BoxOutline(float x1, float y1, float x2, float y2, float pixelsPerUnit,
                                    int penWidth) {
    const int left = RoundToPixel(std::min(x1, x2));
    const int right = RoundToPixel(std::max(x1, x2));
    const int top = RoundToPixel(std::min(y1, y2) * pixelsPerUnit);
    const int bottom = std::max(RoundToPixel(std::max(y1, y2) * pixelsPerUnit), top + penWidth);
    return {{{left, top, right, std::min(top + penWidth, bottom)},
             {left, std::max(bottom - penWidth, top), right, bottom},
             {left, top, std::min(left + penWidth, right), bottom},
             {std::max(right - penWidth, left), top, right, bottom}}};
}

}  // namespace hue::ui

#pragma once

#include <optional>
#include <vector>

#include "ui/control_table.h"

namespace hue::ui {

inline constexpr int kTwipsPerInch = 1440;

// The one rounding rule between twips and pixels, and from any scale to pixels: to the nearest
// pixel, halves away from zero.
int RoundToPixel(double pixels);

// Twips to pixels at the given dots per inch. The layout, the window's position and its size all
// go through here, so a twips value lands on the same pixel wherever it comes from.
int TwipsToPixels(double twips, int dpi);

// Pixels to twips, not rounded: TwipsToPixels takes them back to the same pixels.
float PixelsToTwips(int pixels, int dpi);

struct PixelRect {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Edges are converted, not sizes, so controls that touch in twips still touch in pixels.
PixelRect TwipsRectToPixels(int left, int top, int width, int height, int dpi);
PixelRect ControlRect(ControlId id, int dpi);
PixelRect FormRect(int dpi);  // at the origin: the window's size

// The controls that take the keyboard focus, in tab order.
std::vector<ControlId> TabOrder();

// The topmost label or swatch under a point of the window's surface, if any.
std::optional<ControlId> WindowlessControlAt(int x, int y, int dpi);

}  // namespace hue::ui

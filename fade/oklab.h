#pragma once

#include <cstddef>

#include "fade/colour.h"

namespace hue {

// Björn Ottosson's OKLab: lightness L and the two opponent axes a (green-red) and b (blue-yellow),
// from sRGB through linear light and his two published matrices.
struct Oklab {
    double lightness;
    double a;
    double b;
};

Oklab OklabOf(Rgb colour);

// Back to sRGB, each channel rounded to the nearest byte and clamped to 0-255.
Rgb RgbOf(const Oklab& colour);

// The OKLab span: character i (1 to count) of a slice sits at i / count from `start` to `end`, as in
// the RGB span, and is mixed in OKLab. Writes `count` ColourValues at `out` and returns the end.
ColourValue* WriteOklabSpanColours(ColourValue* out, std::size_t count, const Oklab& start, const Oklab& end);

// The `count` colours from character `first` (counting from 0) of WriteOklabSpanColours' slice of
// `length` characters, the same values; so a long slice can be coloured a piece at a time.
ColourValue* WriteOklabSpanColoursPart(ColourValue* out, std::size_t length, std::size_t first,
                                       std::size_t count, const Oklab& start, const Oklab& end);

}  // namespace hue

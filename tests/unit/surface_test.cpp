#include "ui/surface.h"

#include <gtest/gtest.h>

namespace hue::ui {
namespace {

TEST(BoxOutline, ThePenStaysInsideTheBoxAndTheBoxIsNeverThinnerThanThePen) {
    struct Case {
        const char* what;
        float x1, y1, x2, y2, pixelsPerUnit;
        int pen;
        std::array<PixelRect, 4> strips;  // top, bottom, left, right
    };
    const Case cases[] = {
        {"a wide box", 0, 0, 20, 10, 1, 2, {{{0, 0, 20, 2}, {0, 8, 20, 10}, {0, 0, 2, 10}, {18, 0, 20, 10}}}},
        {"corners given in either order",
         20,
         10,
         0,
         0,
         1,
         2,
         {{{0, 0, 20, 2}, {0, 8, 20, 10}, {0, 0, 2, 10}, {18, 0, 20, 10}}}},
        // A gradient band: one unit high in a scale of 256 units over 159 pixels, from i to i - 1.
        {"a band thinner than the pen",
         0,
         100,
         300,
         99,
         159.0f / 256,
         2,
         {{{0, 61, 300, 63}, {0, 61, 300, 63}, {0, 61, 2, 63}, {298, 61, 300, 63}}}},
        {"halves away from zero",
         0.5f,
         0.5f,
         9.5f,
         9.5f,
         1,
         1,
         {{{1, 1, 10, 2}, {1, 9, 10, 10}, {1, 1, 2, 10}, {9, 1, 10, 10}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BoxOutline(c.x1, c.y1, c.x2, c.y2, c.pixelsPerUnit, c.pen), c.strips);
    }
}

}  // namespace
}  // namespace hue::ui

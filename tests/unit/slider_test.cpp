#include "ui/slider.h"

#include <gtest/gtest.h>

namespace hue::ui {
namespace {

TEST(Slider, EachRequestMovesOrSetsTheValueWithinItsRange) {
    struct Case {
        ScrollRequest request;
        int value;
        int thumb;
        std::optional<int> after;
    };
    using enum ScrollRequest;
    const Case cases[] = {
        {LineLeft, 10, 0, 9},
        {LineRight, 10, 0, 11},
        {PageLeft, 10, 0, 9},
        {PageRight, 10, 0, 11},
        {LineLeft, 0, 0, 0},
        {PageRight, 255, 0, 255},
        {Left, 77, 0, 0},
        {Right, 77, 0, 255},
        {ThumbPosition, 3, 200, 200},
        {ThumbTrack, 3, 200, std::nullopt},
        {EndScroll, 3, 0, std::nullopt},
        {ThumbPosition, 3, 300, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "request " << static_cast<int>(c.request) << " at " << c.value);
        EXPECT_EQ(SliderValueAfter(c.request, c.value, c.thumb), c.after);
    }
}

TEST(Slider, AnUnknownRequestChangesNothing) {
    EXPECT_EQ(SliderValueAfter(static_cast<ScrollRequest>(9), 10, 20), std::nullopt);
}

}  // namespace
}  // namespace hue::ui

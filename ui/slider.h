#pragma once

#include <optional>

namespace hue::ui {

// Every slider runs from 0 to this.
inline constexpr int kSliderMax = 255;

// What a slider asks for, numbered as user32's SB_ codes (checked against them where the window is
// made).
enum class ScrollRequest {
    LineLeft = 0,
    LineRight = 1,
    PageLeft = 2,
    PageRight = 3,
    ThumbPosition = 4,  // the thumb let go
    ThumbTrack = 5,     // the thumb dragged
    Left = 6,
    Right = 7,
    EndScroll = 8,
};

// The value a slider at `value` takes for a request, or nullopt when it stays: an arrow or a click
// in the track moves it by one, the ends and the let-go thumb (at `thumbPosition`) set it. Dragging
// the thumb changes nothing until it is let go.
std::optional<int> SliderValueAfter(ScrollRequest request, int value, int thumbPosition);

}  // namespace hue::ui

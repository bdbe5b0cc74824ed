#include "ui/slider.h"

#include <algorithm>

namespace hue::ui {
namespace {

std::optional<int> Within(int value) { return std::clamp(value, 0, kSliderMax); }

}  // namespace

std::optional<int> SliderValueAfter(ScrollRequest request, int value, int thumbPosition) {
    switch (request) {
        case ScrollRequest::LineLeft:
        case ScrollRequest::PageLeft:  // a click in the track moves by one, like an arrow
            return Within(value - 1);
        case ScrollRequest::LineRight:
        case ScrollRequest::PageRight:
            return Within(value + 1);
        case ScrollRequest::Left:
            return 0;
        case ScrollRequest::Right:
            return kSliderMax;
        case ScrollRequest::ThumbPosition:
            return Within(thumbPosition);
        case ScrollRequest::ThumbTrack:
        case ScrollRequest::EndScroll:
            break;
    }
    return std::nullopt;
}

}  // namespace hue::ui

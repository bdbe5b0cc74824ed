#include "tools/hue-fade/ramp/line_ramp.h"

#include <algorithm>

#include "fade/announcement.h"

namespace hue {

LineRamp::LineRamp(const RampSettings& settings)
    : settings_(settings),
      announce_(settings.announce),
      step_(settings.step),
      gradient_(settings.colours, settings.space) {
    if (settings.kind == RampKind::MiniMessage && !settings.announce)
        miniMessage_.emplace(settings.colours, settings.space, settings.phase);
}

void LineRamp::Colours(std::size_t length, std::vector<ColourValue>& colours) const {
    colours.resize(length);
    ColoursPart(length, 0, colours);
}

void LineRamp::PlaceColours(std::size_t places, std::size_t first, std::span<ColourValue> part) const {
    if (announce_) return AnnouncementRampPart(places, first, part);
    if (miniMessage_) return miniMessage_->ColoursPart(places, first, part);
    gradient_.RampPart(places, first, part);
}

void LineRamp::ColoursPart(std::size_t length, std::size_t first, std::span<ColourValue> part) const {
    if (step_ == 1) return PlaceColours(length, first, part);
    if (part.empty()) return;
    // The ramp over ⌈length / step⌉ places, every group in its place's colour.
    const std::size_t places = (length + step_ - 1) / step_;
    const std::size_t firstPlace = first / step_;
    std::vector<ColourValue> placeColours((first + part.size() - 1) / step_ - firstPlace + 1);
    PlaceColours(places, firstPlace, placeColours);
    for (std::size_t k = 0; k < part.size(); ++k) part[k] = placeColours[(first + k) / step_ - firstPlace];
}

std::pair<ColourValue, std::size_t> LineRamp::RunEnd(std::size_t length, std::size_t first,
                                                     std::size_t guess) const {
    const std::size_t places = (length + step_ - 1) / step_;
    const auto [colour, placeEnd] = miniMessage_->RunEnd(places, first / step_, guess / step_);
    return {colour, std::min(placeEnd * step_, length)};
}

}  // namespace hue

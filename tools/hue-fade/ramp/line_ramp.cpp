#include "tools/hue-fade/ramp/line_ramp.h"

#include "fade/announcement.h"

namespace hue {

LineRamp::LineRamp(const RampSettings& settings)
    : announce_(settings.announce), gradient_(settings.colours, settings.space) {}

void LineRamp::Colours(std::size_t length, std::vector<ColourValue>& colours) const {
    colours.resize(length);
    ColoursPart(length, 0, colours);
}

void LineRamp::ColoursPart(std::size_t length, std::size_t first, std::span<ColourValue> part) const {
    if (announce_) return AnnouncementRampPart(length, first, part);
    gradient_.RampPart(length, first, part);
}

}  // namespace hue

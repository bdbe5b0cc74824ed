#include "fade/announcement.h"

#include <cmath>

namespace hue {

void AnnouncementRamp(std::size_t length, std::vector<Rgb>& ramp) {
    ramp.resize(length);
    const double count = static_cast<double>(length);
    for (std::size_t i = 1; i <= length; ++i) {
        // Double precision, divided first: 510 / L, then times the position.
        double rise = (510.0 / count) * static_cast<double>(i);
        if (rise > 255.0) rise = 255.0 - (rise - 255.0);
        const int hi = static_cast<int>(std::lrint(rise));
        const int lo = static_cast<int>(std::lrint(255.0 - rise));
        // The red of the value is lo and its blue hi; ColourToHex writes blue first, so the tag
        // reads hi, 00, lo.
        ramp[i - 1] = {hi, 0, lo};
    }
}

Markup AnnouncementMarkup(TextView text) {
    std::vector<Rgb> ramp;
    AnnouncementRamp(text.size(), ramp);
    Markup line;
    line.reserve(text.size() * 24);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Rgb& colour = ramp[i];
        line += "<Font Color=#";
        line += ColourToHex(ComposeColour(colour.blue, colour.green, colour.red));
        line += '>';
        char character[4];
        line.append(character, WriteUtf8(character, text[i]));
    }
    return line;
}

}  // namespace hue

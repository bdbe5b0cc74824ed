#include "fade/announcement.h"

#include <cmath>

namespace hue {

void AnnouncementRamp(std::size_t length, std::vector<ColourValue>& ramp) {
    ramp.resize(length);
    AnnouncementRampPart(length, 0, ramp);
}

void AnnouncementRampPart(std::size_t length, std::size_t first, std::span<ColourValue> part) {
    const double count = static_cast<double>(length);
    for (std::size_t i = first + 1; i <= first + part.size(); ++i) {
        // Double precision, divided first: 510 / L, then times the position.
        double rise = (510.0 / count) * static_cast<double>(i);
        if (rise > 255.0) rise = 255.0 - (rise - 255.0);
        const int hi = static_cast<int>(std::lrint(rise));
        const int lo = static_cast<int>(std::lrint(255.0 - rise));
        // The chat shows red hi and blue lo.
        part[i - 1 - first] = ComposeColour(hi, 0, lo);
    }
}

Markup AnnouncementMarkup(TextView text) {
    std::vector<ColourValue> ramp;
    AnnouncementRamp(text.size(), ramp);
    Markup line;
    line.reserve(text.size() * 24);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The tag reads hi, 00, lo: the text of the value with red lo and blue hi, as ColourToHex
        // writes blue first.
        const ColourValue shown = ramp[i];
        line += "<Font Color=#";
        line +=
            ColourToHex(ComposeColour(static_cast<int>((shown >> 16) & 0xFF),
                                      static_cast<int>((shown >> 8) & 0xFF), static_cast<int>(shown & 0xFF)));
        line += '>';
        char character[4];
        line.append(character, WriteUtf8(character, text[i]));
    }
    return line;
}

}  // namespace hue

#pragma once

#include <span>
#include <vector>

#include "fade/colour.h"
#include "fade/text.h"

namespace hue {

// The line with which the tool announces itself: every character coloured by its position alone,
// from near blue through purple to pure red at the middle and back to pure blue at the end.
Markup AnnouncementMarkup(TextView text);

// The colour AnnouncementMarkup gives every character of a text of `length` characters, in order,
// each as the ColourValue the chat shows (its red is the pair the markup writes first). Makes `ramp`
// `length` long.
void AnnouncementRamp(std::size_t length, std::vector<ColourValue>& ramp);

// AnnouncementRamp's colours of characters `first` to `first + part.size()` of a text of `length`
// characters, so a long line's colours need not all be held at once.
void AnnouncementRampPart(std::size_t length, std::size_t first, std::span<ColourValue> part);

}  // namespace hue

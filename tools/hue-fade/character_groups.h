#pragma once

#include <cstddef>
#include <vector>

#include "fade/text.h"

namespace hue {

// Cuts the text into the groups that each get one colour: every code point on its own, or with
// `clusters` every extended grapheme cluster (a letter with its combining marks, an emoji with its
// modifiers and joined emoji, a flag). Replaces `ends` with the end of every group, in code points.
void FindCharacterGroups(TextView text, bool clusters, std::vector<std::size_t>& ends);

// The columns a terminal gives the code point: 0 for combining marks, 2 for wide characters.
int DisplayWidth(char32_t c);

}  // namespace hue

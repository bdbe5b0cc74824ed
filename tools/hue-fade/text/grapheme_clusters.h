#pragma once

#include <cstddef>
#include <vector>

#include "fade/text.h"

namespace hue {

// Cuts the text into its extended grapheme clusters, the characters a reader sees: a letter with its
// combining marks, an emoji with its modifiers and the emoji joined to it, a flag, an Indic conjunct.
// The rules of Unicode 17 (UAX #29) over its data (grapheme_table.cpp). Replaces `ends` with the end
// of every cluster, in code points.
void FindGraphemeClusters(TextView text, std::vector<std::size_t>& ends);

}  // namespace hue

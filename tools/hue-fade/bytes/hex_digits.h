#pragma once

#include <cstdint>

#include "fade/colour.h"
#include "fade/hex.h"

namespace hue {

// "RRGGBB" of the colour shown, red first as HTML, BBCode and the Minecraft forms write it, in the
// low six bytes of a word, to be written with one store.
inline std::uint64_t HexDigits(ColourValue shown) {
    return std::uint64_t{kHexPairs.pairs[shown & 0xFF]} |
           (std::uint64_t{kHexPairs.pairs[(shown >> 8) & 0xFF]} << 16) |
           (std::uint64_t{kHexPairs.pairs[(shown >> 16) & 0xFF]} << 32);
}

}  // namespace hue

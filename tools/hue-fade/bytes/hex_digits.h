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

// The six digits of HexDigits in lower case: ASCII's letters differ from their lower case by 0x20,
// which its digits already have.
constexpr std::uint64_t LowerHexDigits(std::uint64_t hexDigits) { return hexDigits | 0x202020202020; }

}  // namespace hue

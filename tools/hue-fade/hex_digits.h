#pragma once

#include <bit>
#include <cstdint>

#include "fade/colour.h"

namespace hue {

// Every target is little-endian (x86 and x86-64): the first character goes in the lowest byte.
static_assert(std::endian::native == std::endian::little);

// The two upper-case hex digits of every byte, as they lie in memory.
struct HexPairs {
    std::uint16_t pairs[256];
    constexpr HexPairs() : pairs() {
        constexpr char kDigits[] = "0123456789ABCDEF";
        for (int i = 0; i < 256; ++i) {
            pairs[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(kDigits[i >> 4]) |
                                                  (static_cast<unsigned char>(kDigits[i & 0xF]) << 8));
        }
    }
};
inline constexpr HexPairs kHexPairs;

// "RRGGBB" of the colour shown, red first as HTML, BBCode and the Minecraft forms write it, in the
// low six bytes of a word, to be written with one store.
inline std::uint64_t HexDigits(ColourValue shown) {
    return std::uint64_t{kHexPairs.pairs[shown & 0xFF]} |
           (std::uint64_t{kHexPairs.pairs[(shown >> 8) & 0xFF]} << 16) |
           (std::uint64_t{kHexPairs.pairs[(shown >> 16) & 0xFF]} << 32);
}

}  // namespace hue

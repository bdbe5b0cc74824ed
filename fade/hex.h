#pragma once

#include <bit>
#include <cstdint>

namespace hue {

// The value of a hexadecimal digit of either case, or -1 for any other character.
template <class Char>
constexpr int HexDigitValue(Char c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return -1;
}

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

}  // namespace hue

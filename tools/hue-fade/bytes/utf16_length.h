#pragma once

#include <cstddef>
#include <string_view>

namespace hue {

// How many UTF-16 units the valid UTF-8 `text` takes, as JavaScript and the games count a line:
// one per code point, two for one beyond U+FFFF (whose UTF-8 starts with 0xF0 or more).
inline std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
    }
    return units;
}

}  // namespace hue

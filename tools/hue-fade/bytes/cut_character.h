#pragma once

// Where what has been read so far ends inside a character: the bytes read so far are checked up to
// its start, and the character once the rest of it has come.
#include <cstddef>
#include <string_view>

namespace hue {

// `bytes` without the start of a character at their end that needs more bytes than follow it; as
// they are when they end with a whole character, or with bytes no character starts with.
inline std::string_view WithoutCutCharacter(std::string_view bytes) {
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: its lead is further back
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? bytes.substr(0, bytes.size() - back) : bytes;
    }
    return bytes;
}

}  // namespace hue

#pragma once

// The writers' byte helpers. Each writes at `out`, into room its caller reserved, and returns the
// end of what it wrote.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fade/text.h"

namespace hue {

inline char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Stores the eight bytes of `word` and moves on by `length`; the rest is scratch that the next write
// covers, so a writer that uses it reserves kWordScratch bytes more than it writes.
inline char* PutWord(char* out, std::uint64_t word, std::size_t length) {
    std::memcpy(out, &word, 8);
    return out + length;
}
inline constexpr std::size_t kWordScratch = 8;

// A code point as UTF-8, ASCII without a call.
inline char* PutCharacter(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
        return out;
    }
    return WriteUtf8(out, c);
}

}  // namespace hue

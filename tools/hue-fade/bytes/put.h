#pragma once

// The writers' byte helpers. Each writes at `out`, into room its caller reserved, and returns the
// end of what it wrote.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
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

// Markup made once and written again and again, kept in whole blocks of sixteen bytes, so that it is
// copied in stores of fixed size rather than by a call for its length.
class FixedMarkup {
  public:
    static constexpr std::size_t kBlock = 16;
    explicit FixedMarkup(std::string_view text)
        : length_(text.size()), blocks_((text.size() + kBlock - 1) / kBlock * kBlock, '\0') {
        std::memcpy(blocks_.data(), text.data(), text.size());
    }
    std::size_t size() const { return length_; }
    // The room at `out` is its size and kBlock more; what follows it is written over.
    char* Put(char* out) const {
        // Through locals: a store through `out` could otherwise change the blocks' place and size, as
        // far as the compiler knows, and both would be read anew for every block.
        const char* const blocks = blocks_.data();
        const std::size_t size = blocks_.size();
        for (std::size_t at = 0; at < size; at += kBlock) std::memcpy(out + at, blocks + at, kBlock);
        return out + length_;
    }

  private:
    std::size_t length_;
    std::string blocks_;
};

// A code point as UTF-8, ASCII without a call.
inline char* PutCharacter(char* out, char32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
        return out;
    }
    return WriteUtf8(out, c);
}

}  // namespace hue

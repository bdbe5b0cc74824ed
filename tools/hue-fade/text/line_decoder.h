#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "fade/text.h"

namespace hue {

// What becomes of a line that is not valid UTF-8: reported and left out, or faded with U+FFFD.
enum class InvalidInput { Error, Replace };

// Turns a line of UTF-8 into code points, into a buffer kept from one line to the next.
class LineDecoder {
  public:
    explicit LineDecoder(InvalidInput invalid) : invalid_(invalid) {}

    // The line's code points, valid until the next call; nothing when it is not valid UTF-8 and
    // such lines are refused.
    std::optional<TextView> Decode(std::string_view bytes);
    // Whether the last line decoded was valid UTF-8, with nothing replaced.
    bool LastWasValid() const { return lastWasValid_; }

  private:
    InvalidInput invalid_;
    std::unique_ptr<char32_t[]> text_;
    std::size_t capacity_ = 0;
    bool lastWasValid_ = false;
};

}  // namespace hue

#include "tools/hue-fade/text/line_decoder.h"

#include <algorithm>

#include "fade/utf8.h"

namespace hue {

std::optional<TextView> LineDecoder::Decode(std::string_view bytes) {
    // Never more code points than bytes; the buffer only grows, and is not cleared between lines.
    if (capacity_ < bytes.size()) {
        capacity_ = std::max(bytes.size(), 2 * capacity_);
        text_ = std::make_unique_for_overwrite<char32_t[]>(capacity_);
    }
    std::size_t replaced = 0;
    const char32_t* end = DecodeUtf8Replacing(bytes, text_.get(), replaced);
    lastWasValid_ = replaced == 0;
    if (replaced > 0 && invalid_ == InvalidInput::Error) return std::nullopt;
    return TextView(text_.get(), static_cast<std::size_t>(end - text_.get()));
}

}  // namespace hue

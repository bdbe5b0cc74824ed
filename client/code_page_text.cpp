#include "client/code_page_text.h"

#include "fade/utf8.h"

namespace hue {

std::string ToCodePage(std::string_view utf8, const EncodeCharacter& encode) {
    const auto text = DecodeUtf8(utf8);
    if (!text) return {};
    std::string bytes;
    bytes.reserve(utf8.size());
    for (char32_t c : *text) {
        if (const auto encoded = encode(c)) {
            bytes += *encoded;
        } else {
            bytes += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
        }
    }
    return bytes;
}

}  // namespace hue

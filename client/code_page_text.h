#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hue {

// One character in the chat client's code page: its bytes, or nullopt when the code page has no
// character for it (a look-alike is not the character).
using EncodeCharacter = std::function<std::optional<std::string>(char32_t)>;

// UTF-8 text as the chat client takes it: each character its code page carries goes as its bytes;
// each other character goes as an HTML numeric character reference, "&#937;" for U+03A9, one per
// code point, as browsers send form text in a code page that lacks a character. A "&" in the text
// stays as it is. Text that is not UTF-8 gives an empty result.
std::string ToCodePage(std::string_view utf8, const EncodeCharacter& encode);

}  // namespace hue

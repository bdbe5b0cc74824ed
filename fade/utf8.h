#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fade/text.h"

namespace hue {

// Strict UTF-8: overlong forms, surrogates and code points above U+10FFFF are refused.
std::optional<Text> DecodeUtf8(std::string_view bytes);

// Appends the code points of `bytes` to `text`, turning every maximal subpart of an ill-formed
// sequence into one U+FFFD: the longest start of a well-formed sequence that is cut short, or else a
// single byte (the practice the Unicode standard recommends). Returns how many were replaced.
std::size_t DecodeUtf8Replacing(std::string_view bytes, Text& text);

std::string EncodeUtf8(TextView text);

}  // namespace hue

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fade/text.h"

namespace hue {

// Strict UTF-8: overlong forms, surrogates and code points above U+10FFFF are refused.
std::optional<Text> DecodeUtf8(std::string_view bytes);

// Whether DecodeUtf8 would take the bytes, without decoding them.
bool IsValidUtf8(std::string_view bytes);
// Whether every byte is ASCII.
bool IsAscii(std::string_view bytes);

// Writes the code points of `bytes` at `out`, which has room for bytes.size() of them, turning every
// maximal subpart of an ill-formed sequence into one U+FFFD: the longest start of a well-formed
// sequence that is cut short, or else a single byte (the practice the Unicode standard recommends).
// Returns the end of what it wrote; `replaced` is set to how many were replaced.
char32_t* DecodeUtf8Replacing(std::string_view bytes, char32_t* out, std::size_t& replaced);

std::string EncodeUtf8(TextView text);

}  // namespace hue

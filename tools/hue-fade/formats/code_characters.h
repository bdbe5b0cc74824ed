#pragma once

#include <string_view>

namespace hue {

// The characters that start a legacy or Bukkit code: the ampersand that chat plugins read, and the
// section sign the game itself reads.
inline constexpr std::string_view kCodeCharacters[] = {"&", "\xC2\xA7"};

}  // namespace hue

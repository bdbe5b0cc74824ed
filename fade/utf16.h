#pragma once

#include <cstddef>
#include <string_view>

namespace hue {

// Whether a UTF-16 surrogate pair, one character, starts at `i`. Any other unit, a lone surrogate
// included, is a character of its own. A template, as the window's text is wchar_t on Windows and
// char16_t elsewhere.
template <class Unit>
constexpr bool StartsSurrogatePair(std::basic_string_view<Unit> units, std::size_t i) {
    return i + 1 < units.size() && units[i] >= 0xD800 && units[i] < 0xDC00 && units[i + 1] >= 0xDC00 &&
           units[i + 1] < 0xE000;
}

}  // namespace hue

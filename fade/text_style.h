#pragma once

#include <string_view>

namespace hue {

// The text styles a line can be sent in: the window's five options, hue-fade's --style.
enum class TextStyle { None, Bold, Italic, Strike, Underline };

// The chat's tag for a style, put in front of the line and never closed.
constexpr std::string_view ChatStyleTag(TextStyle style) {
    switch (style) {
        case TextStyle::Bold:
            return "<b>";
        case TextStyle::Italic:
            return "<i>";
        case TextStyle::Strike:
            return "<s>";
        case TextStyle::Underline:
            return "<u>";
        case TextStyle::None:
            break;
    }
    return "";
}

}  // namespace hue

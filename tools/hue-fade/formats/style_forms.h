#pragma once

#include <string_view>

#include "fade/text_style.h"

namespace hue {

// How HTML, BBCode and the terminal write a text style around the line; the chat's tag is
// ChatStyleTag.
struct StyleForm {
    std::string_view htmlOpen, htmlClose;
    std::string_view bbOpen, bbClose;
    std::string_view sgr;  // the terminal attribute, after "ESC[0"
};

inline const StyleForm& FormOf(TextStyle style) {
    static constexpr StyleForm kForms[] = {
        {"", "", "", "", ""},
        {"<b>", "</b>", "[b]", "[/b]", ";1"},
        {"<i>", "</i>", "[i]", "[/i]", ";3"},
        {"<s>", "</s>", "[s]", "[/s]", ";9"},
        {"<u>", "</u>", "[u]", "[/u]", ";4"},
    };
    return kForms[static_cast<int>(style)];
}

}  // namespace hue

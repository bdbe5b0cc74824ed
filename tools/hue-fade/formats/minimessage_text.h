#pragma once

// What MiniMessage's text needs, for a line a colour at a time or in one gradient tag.
#include <string_view>

#include "fade/text_style.h"
#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/bytes/put.h"

namespace hue {

// A tag's '<' and the escape character itself are escaped with a backslash.
inline char* PutMiniMessageCharacter(char* out, char32_t c) {
    if (c == '<' || c == '\\') *out++ = '\\';
    return PutCharacter(out, c);
}
inline constexpr EscapedAscii kMiniMessageEscapes = {{'<', '\\', 0}};

// The tag that opens a style. The table is kept once, not made on every call.
inline constexpr std::string_view kMiniMessageStyleTags[] = {"", "<b>", "<i>", "<st>", "<u>"};
constexpr std::string_view MiniMessageStyleTag(TextStyle style) {
    return kMiniMessageStyleTags[static_cast<int>(style)];
}

}  // namespace hue

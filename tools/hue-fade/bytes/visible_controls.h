#pragma once

#include <cstddef>

namespace hue {

// Control characters would drive a terminal (an escape sequence can retitle the window or remap
// keys) and are not allowed in an HTML page. C0 controls and DEL are shown in caret notation (^[,
// ^?), C1 controls as cat -v shows them (M-^[). Tab is harmless and passes.
inline bool IsShownAsCaret(char32_t c) {
    return (c < 0x20 && c != '\t') || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

// Writes the caret form of a character for which IsShownAsCaret holds (2 or 4 bytes); returns the end.
inline char* WriteCaretForm(char* out, char32_t c) {
    if (c >= 0x80) {
        *out++ = 'M';
        *out++ = '-';
        c -= 0x80;
    }
    *out++ = '^';
    *out++ = static_cast<char>(c == 0x7F ? '?' : c + 0x40);
    return out;
}

// The length of the caret form WriteCaretForm writes that starts `text` ("^G", "^?", or "M-^E" for a
// C1 control), or 0; for text of any character type.
template <class TextView>
std::size_t CaretFormAtStart(TextView text) {
    const auto controlLetter = [text](std::size_t at) {
        return at < text.size() && text[at] >= '@' && text[at] <= '_';
    };
    if (text.size() >= 2 && text[0] == '^' && (controlLetter(1) || text[1] == '?')) return 2;
    if (text.size() >= 4 && text[0] == 'M' && text[1] == '-' && text[2] == '^' && controlLetter(3)) return 4;
    return 0;
}

// The length of that caret form, which is also the columns a terminal gives it.
inline int CaretFormLength(char32_t c) { return c >= 0x80 ? 4 : 2; }

inline constexpr std::size_t kCaretFormMaxLength = 4;

}  // namespace hue

// Feeds the stand-in chat room's conversion any screen name and posted line, as UTF-16 units the way
// the room reads them from the code page, and checks that the rich text is well formed: one group
// around it all, every group closed, only printable 7-bit ASCII, every control word whole, every
// \u a signed 16-bit number followed by its one stand-in character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "win32/chat-room/markup_rtf.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the control word or symbol after the backslash at `at`; returns where the next token starts.
std::size_t CheckControl(std::string_view rtf, std::size_t at) {
    ++at;
    Check(at < rtf.size());
    if (!IsLetter(rtf[at])) {
        Check(rtf[at] == '\\' || rtf[at] == '{' || rtf[at] == '}');
        return at + 1;
    }
    const std::size_t wordFrom = at;
    while (at < rtf.size() && IsLetter(rtf[at])) ++at;
    const std::string_view word = rtf.substr(wordFrom, at - wordFrom);
    const bool negative = at < rtf.size() && rtf[at] == '-';
    if (negative) ++at;
    const std::size_t digitsFrom = at;
    long value = 0;
    while (at < rtf.size() && IsDigit(rtf[at]) && at - digitsFrom < 7) value = value * 10 + (rtf[at++] - '0');
    Check(!negative || at > digitsFrom);
    Check(at < rtf.size() && !IsDigit(rtf[at]));
    if (word == "u") {
        Check(at > digitsFrom);
        if (negative) value = -value;
        Check(value >= -32768 && value <= 32767);
        Check(rtf[at] == '?');
        return at + 1;
    }
    return rtf[at] == ' ' ? at + 1 : at;
}

void CheckRtf(std::string_view rtf) {
    Check(rtf.starts_with("{\\rtf1"));
    int depth = 0;
    std::size_t at = 0;
    while (at < rtf.size()) {
        const char c = rtf[at];
        Check(c >= 0x20 && c < 0x7F);
        if (c == '\\') {
            at = CheckControl(rtf, at);
            continue;
        }
        if (c == '{') ++depth;
        if (c == '}') {
            --depth;
            Check(depth >= 0);
            // The outermost group closes with the last byte, and nothing follows it.
            Check(depth > 0 || at + 1 == rtf.size());
        }
        ++at;
    }
    Check(depth == 0);
}

std::wstring Units(const std::uint8_t* data, std::size_t size) {
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    return text;
}

}  // namespace

// Input: two bytes of how many characters to show, one byte of the screen name's length in units,
// then the name and the line as UTF-16 units, low byte first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t shown = static_cast<std::size_t>(data[0] | (data[1] << 8));
    const std::size_t nameBytes = std::min<std::size_t>(2u * data[2], size - 3);
    const std::wstring name = Units(data + 3, nameBytes);
    const std::wstring line = Units(data + 3 + nameBytes, size - 3 - nameBytes);
    CheckRtf(hue::chatroom::ChatLineAsRtf(name, line, shown));
    return 0;
}

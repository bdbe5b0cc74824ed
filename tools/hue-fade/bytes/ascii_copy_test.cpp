// Whether a line holds an escaped character, looked at sixteen bytes, a word or a byte at a time,
// against looking at every byte.
#include "tools/hue-fade/bytes/ascii_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace hue {
namespace {

TEST(HoldsBeyondAsciiOrAnyOf, FindsAnEscapedOrWideByteAtEveryPlaceOfEveryLength) {
    constexpr EscapedAscii kEscaped = {{'<', '\\', '&'}};
    // As JSON escapes: two characters and the controls.
    constexpr EscapedAscii kWithControls = {{'"', '\\', 0}, true};
    // The escaped bytes, NUL (which kNoEscapes holds), bytes one off from them, and bytes with the
    // top bit set, the last of ASCII beside them; the last control and the first byte after them.
    const char candidates[] = {'<',
                               '\\',
                               '&',
                               '\0',
                               '=',
                               ';',
                               '[',
                               '%',
                               '\'',
                               static_cast<char>('<' | 0x80),
                               static_cast<char>(0xFF),
                               static_cast<char>(0x80),
                               '\x7F',
                               '\x01',
                               '\x1F',
                               ' ',
                               '"'};
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t place = 0; place < length; ++place) {
            for (const char c : candidates) {
                std::string line(length, 'x');
                line[place] = c;
                const bool wide = (static_cast<unsigned char>(c) & 0x80) != 0;
                const bool escaped = c == '<' || c == '\\' || c == '&';
                EXPECT_EQ(HoldsBeyondAsciiOrAnyOf(line, kEscaped), escaped || wide)
                    << length << " " << place << " " << int(c);
                EXPECT_EQ(HoldsBeyondAsciiOrAnyOf(line, kNoEscapes), c == '\0' || wide)
                    << length << " " << place << " " << int(c);
                EXPECT_EQ(HoldsBeyondAsciiOrAnyOf(line, kOnlyBeyondAscii), wide)
                    << length << " " << place << " " << int(c);
                const bool control = static_cast<unsigned char>(c) < 0x20;
                EXPECT_EQ(HoldsBeyondAsciiOrAnyOf(line, kWithControls),
                          control || c == '"' || c == '\\' || wide)
                    << length << " " << place << " " << int(c);
            }
        }
    }
    EXPECT_FALSE(HoldsBeyondAsciiOrAnyOf("", kNoEscapes));
}

}  // namespace
}  // namespace hue

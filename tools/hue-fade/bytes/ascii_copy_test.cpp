// Whether a line holds an escaped character, looked at sixteen bytes, a word or a byte at a time,
// against looking at every byte.
#include "tools/hue-fade/bytes/ascii_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace hue {
namespace {

TEST(HoldsBeyondAsciiOrAnyOf, FindsAnEscapedOrWideByteAtEveryPlaceOfEveryLength) {
    constexpr EscapedAscii kEscaped = {'<', '\\', '&'};
    // The escaped bytes, NUL (which kNoEscapes holds), bytes one off from them, and bytes with the
    // top bit set, the last of ASCII beside them.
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
                               '\x01'};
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
            }
        }
    }
    EXPECT_FALSE(HoldsBeyondAsciiOrAnyOf("", kNoEscapes));
}

}  // namespace
}  // namespace hue

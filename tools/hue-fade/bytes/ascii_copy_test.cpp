// Whether a line holds an escaped character, looked at sixteen bytes, a word or a byte at a time,
// against looking at every byte.
#include "tools/hue-fade/bytes/ascii_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace hue {
namespace {

TEST(HoldsAnyOf, FindsAnEscapedByteAtEveryPlaceOfEveryLength) {
    constexpr EscapedAscii kEscaped = {'<', '\\', '&'};
    // The escaped bytes, NUL (which kNoEscapes holds), and bytes one off from them or with the top
    // bit set, which must not be taken for them.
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
                               '\x01'};
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t place = 0; place < length; ++place) {
            for (const char c : candidates) {
                std::string line(length, 'x');
                line[place] = c;
                const bool escaped = c == '<' || c == '\\' || c == '&';
                EXPECT_EQ(HoldsAnyOf(line, kEscaped), escaped) << length << " " << place << " " << int(c);
                EXPECT_EQ(HoldsAnyOf(line, kNoEscapes), c == '\0') << length << " " << place << " " << int(c);
            }
        }
    }
    EXPECT_FALSE(HoldsAnyOf("", kNoEscapes));
}

}  // namespace
}  // namespace hue

#include "tools/hue-fade/bytes/utf16_length.h"

#include <gtest/gtest.h>

#include <string>

namespace hue {
namespace {

// Characters of one to four bytes at every place of the sixteen-byte pieces and of the last few
// bytes: each counts one unit, but one beyond U+FFFF, which counts two.
TEST(Utf16Length, CountsACharacterOfEveryLengthAtEveryPlace) {
    struct Character {
        std::string bytes;
        std::size_t units;
    };
    const Character characters[] = {
        {"a", 1},
        {"\x7F", 1},
        {"\xC2\x80", 1},
        {"\xDF\xBF", 1},
        {"\xE2\x82\xAC", 1},
        {"\xEF\xBF\xBF", 1},
        {"\xF0\x90\x80\x80", 2},
        {"\xF4\x8F\xBF\xBF", 2},
    };
    for (std::size_t before = 0; before < 40; ++before) {
        for (const Character& c : characters) {
            for (const std::size_t after : {0, 3, 17}) {
                const std::string text = std::string(before, 'x') + c.bytes + std::string(after, '\xC3') +
                                         std::string(after, '\xA9');
                // The bytes after it: as many leads as continuations, the leads' units alone.
                EXPECT_EQ(Utf16Length(text), before + c.units + after) << before << " " << after;
            }
        }
    }
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length(std::string(1000, '\xF0')), 2000u);
}

}  // namespace
}  // namespace hue

#include "tools/hue-fade/bytes/cut_character.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CutCharacter, HoldsBackOnlyACharacterThatMoreBytesWouldFinish) {
    const std::string euro = "\xE2\x82\xAC", emoji = "\xF0\x9F\x98\x80";
    struct Case {
        std::string bytes;
        std::size_t kept;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"ab\xC3\xA9", 4},                // a whole two-byte letter
        {"ab\xC3", 2},                    // its lead alone
        {"ab" + euro, 5},                 // whole
        {"ab\xE2\x82", 2},                // two of three
        {"ab\xE2", 2},                    // one of three
        {"ab" + emoji, 6},                // whole
        {"ab\xF0\x9F\x98", 2},            // three of four
        {"ab\xF0\x9F", 2},                // two of four
        {"\xF0", 0},                      // nothing before it
        {"ab\x80", 3},                    // a continuation byte with no lead: no character to finish
        {"ab\x80\x80\x80\x80", 6},        // more continuation bytes than a character has
        {"a\xC3\xA9\x80", 4},             // one too many after a two-byte lead: left in, to be refused
        {"ab\xFF", 2},                    // not a lead; held back, and refused with what follows
        {emoji + emoji.substr(0, 1), 4},  // a whole character, then the next one's lead
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hue::WithoutCutCharacter(c.bytes).size(), c.kept) << testing::PrintToString(c.bytes);
    }
}

}  // namespace

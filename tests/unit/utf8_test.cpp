#include "fade/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace hue {
namespace {

TEST(Utf8, RoundTripsEveryPlane) {
    const Text text = U"a\u00E9\u2022\uFFFD\U0001F600\U0010FFFF";
    const auto decoded = DecodeUtf8(EncodeUtf8(text));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, text);
}

// Characters of one to four bytes at every place of lines around sixteen bytes and more, where
// ASCII is taken sixteen or sixty-four bytes at a time and a line's last sixteen in one go.
TEST(Utf8, DecodesEveryCharacterAtEveryPlace) {
    for (const char32_t wide : {U'\u00E9', U'\u20AC', U'\U0001F600'}) {
        for (const std::size_t length :
             {1, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 20, 31, 32, 33, 40, 63, 64, 65, 80, 130}) {
            for (std::size_t place = 0; place < length; ++place) {
                Text text(length, U'x');
                text[place] = wide;
                const std::string bytes = EncodeUtf8(text);
                const auto decoded = DecodeUtf8(bytes);
                ASSERT_TRUE(decoded) << ::testing::PrintToString(bytes);
                EXPECT_TRUE(IsValidUtf8(bytes)) << ::testing::PrintToString(bytes);
                EXPECT_EQ(*decoded, text) << ::testing::PrintToString(bytes);
                // A bad byte there is one replacement, and the rest as it was.
                std::string bad =
                    EncodeUtf8(Text(place, U'x')) + "\xFF" + EncodeUtf8(Text(length - place - 1, U'y'));
                EXPECT_FALSE(IsValidUtf8(bad)) << ::testing::PrintToString(bad);
                std::vector<char32_t> out(bad.size());
                std::size_t replaced = 0;
                const char32_t* const end = DecodeUtf8Replacing(bad, out.data(), replaced);
                EXPECT_EQ(replaced, 1u);
                EXPECT_EQ(Text(out.data(), static_cast<std::size_t>(end - out.data())),
                          Text(place, U'x') + U'\uFFFD' + Text(length - place - 1, U'y'));
            }
        }
    }
}

TEST(Utf8, RefusesMalformedInput) {
    for (std::string_view bad : {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                                 "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "ok\xE2\x80", "\xE2\x28\xA1",
                                 // Past the stretch of ASCII taken eight bytes at a time.
                                 "eight ok\xC3", "eight ok\xC3\xA9\xE2\x82",
                                 // A lead of two bytes before one that cannot follow it, past sixteen.
                                 "\xC3(", "sixteen bytes, then \xC3\xA9\xC3\xC3\xA9",
                                 "sixteen bytes, then \xC3\xA9\xC3\xC3\xA9 and sixteen more",
                                 // A continuation byte with no lead, among letters of two bytes.
                                 "sixteen bytes, \xC3\xA9t\xC3\xA9 x\xA9 and sixteen more"}) {
        EXPECT_FALSE(DecodeUtf8(bad)) << ::testing::PrintToString(bad);
        EXPECT_FALSE(IsValidUtf8(bad)) << ::testing::PrintToString(bad);
    }
    for (std::string_view good : {"", "a", "eight ok", "eight ok\xC3\xA9",
                                  "\xF0\x9F\x98\x80 and sixteen more!", "\xE2\x82\xAC\xF4\x8F\xBF\xBF"}) {
        EXPECT_TRUE(IsValidUtf8(good)) << ::testing::PrintToString(good);
        EXPECT_TRUE(DecodeUtf8(good)) << ::testing::PrintToString(good);
    }
}

// Text in a Latin script: letters of two bytes now and then, with stretches of ASCII between them of
// up to a few hundred bytes, and one bad byte (or a character of three or four bytes, which is good)
// at every place. Each stretch is taken sixteen bytes at a time with the letters around it, or
// sixty-four at a time on its own.
TEST(Utf8, ValidatesAccentsAmongStretchesOfAsciiOfEveryLength) {
    for (const std::size_t stretch : {1, 5, 15, 16, 17, 31, 47, 64, 65, 80, 200}) {
        std::string text;
        while (text.size() < 400) text += std::string(stretch, 'a') + "\xC3\xA9";
        EXPECT_TRUE(IsValidUtf8(text)) << stretch;
        for (std::size_t place = 0; place < text.size(); ++place) {
            if ((static_cast<unsigned char>(text[place]) & 0xC0) == 0x80) continue;
            for (const std::string_view other :
                 {"\xFF", "\x80", "\xC3", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
                const std::size_t characterEnd = text[place] == '\xC3' ? place + 2 : place + 1;
                const std::string changed =
                    text.substr(0, place) + std::string(other) + text.substr(characterEnd);
                const bool good = other.size() > 2;
                EXPECT_EQ(IsValidUtf8(changed), good) << stretch << " " << place << " " << other.size();
                EXPECT_EQ(DecodeUtf8(changed).has_value(), good) << stretch << " " << place;
            }
        }
    }
}

}  // namespace
}  // namespace hue

#include "fade/utf8.h"

#include <gtest/gtest.h>

namespace hue {
namespace {

TEST(Utf8, RoundTripsEveryPlane) {
    const Text text = U"a\u00E9\u2022\uFFFD\U0001F600\U0010FFFF";
    const auto decoded = DecodeUtf8(EncodeUtf8(text));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, text);
}

TEST(Utf8, RefusesMalformedInput) {
    for (std::string_view bad : {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                                 "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "ok\xE2\x80", "\xE2\x28\xA1",
                                 // Past the stretch of ASCII taken eight bytes at a time.
                                 "eight ok\xC3", "eight ok\xC3\xA9\xE2\x82"}) {
        EXPECT_FALSE(DecodeUtf8(bad)) << ::testing::PrintToString(bad);
        EXPECT_FALSE(IsValidUtf8(bad)) << ::testing::PrintToString(bad);
    }
    for (std::string_view good : {"", "a", "eight ok", "eight ok\xC3\xA9",
                                  "\xF0\x9F\x98\x80 and sixteen more!", "\xE2\x82\xAC\xF4\x8F\xBF\xBF"}) {
        EXPECT_TRUE(IsValidUtf8(good)) << ::testing::PrintToString(good);
        EXPECT_TRUE(DecodeUtf8(good)) << ::testing::PrintToString(good);
    }
}

}  // namespace
}  // namespace hue

#include "tools/hue-fade/text/terminal_width.h"

#include <gtest/gtest.h>

namespace hue {
namespace {

TEST(GroupColumns, AsTerminalsDrawThem) {
    const struct {
        std::u32string group;
        int columns;
    } cases[] = {
        {U"a", 1},
        {U"\u4E2D", 2},                      // a wide letter
        {U"e\u0301", 1},                     // a letter and its combining mark
        {U"\U0001F1E9\U0001F1EA", 2},        // a flag: two indicators that are one each alone
        {U"\U0001F1E9", 1},                  // a lone regional indicator
        {U"\U0001F469\u200D\U0001F4BB", 2},  // a joined emoji
        {U"\x1b", 2},                        // in caret form, ^[
        {U"\u0085", 4},                      // M-^E
        {U"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupColumns(c.group), c.columns) << static_cast<int>(c.group[0]);
}

}  // namespace
}  // namespace hue

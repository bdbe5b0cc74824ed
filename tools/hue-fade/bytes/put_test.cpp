#include "tools/hue-fade/bytes/put.h"

#include <gtest/gtest.h>

#include <string>

namespace hue {
namespace {

TEST(FixedMarkup, PutsItsTextWholeAndMovesOnByItsLength) {
    // Empty, within one block, a block exactly, one past it, and several blocks.
    for (const std::size_t length : {0, 1, 15, 16, 17, 31, 32, 33, 100}) {
        std::string text;
        for (std::size_t k = 0; k < length; ++k) text.push_back(static_cast<char>('!' + k % 90));
        const FixedMarkup markup(text);
        EXPECT_EQ(markup.size(), length);
        std::string out(length + FixedMarkup::kBlock, '?');
        // Written after something, as a writer puts it.
        out[0] = '>';
        char* const end = markup.Put(out.data() + 1);
        EXPECT_EQ(end, out.data() + 1 + length);
        EXPECT_EQ(out.substr(0, 1 + length), ">" + text) << length;
    }
}

}  // namespace
}  // namespace hue

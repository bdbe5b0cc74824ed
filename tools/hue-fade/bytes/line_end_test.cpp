#include "tools/hue-fade/bytes/line_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace hue {
namespace {

// Both ways of looking, where the processor has both.
std::vector<VectorWidth> Widths() {
    if (WidestVectors() == VectorWidth::ThirtyTwo) return {VectorWidth::Sixteen, VectorWidth::ThirtyTwo};
    std::fprintf(stderr, "this processor has no AVX2: only the sixteen-byte search is tried\n");
    return {VectorWidth::Sixteen};
}

// Lines whose newline falls at every place of the first blocks looked at and beyond, with few or
// many bytes after it, and a byte beyond ASCII before the newline, just after it, or nowhere.
TEST(FindLineEnd, FindsTheFirstNewlineAndWhetherTheBytesBeforeItAreAscii) {
    for (const VectorWidth width : Widths()) {
        for (std::size_t newlineAt = 0; newlineAt < 170; ++newlineAt) {
            for (const std::size_t after : {0, 7, 70}) {
                for (const int beyond : {-1, 0, 1, 2}) {
                    std::string bytes(newlineAt + 1 + after, 'a');
                    bytes[newlineAt] = '\n';
                    if (after > 2) bytes[newlineAt + after / 2] = '\n';
                    // Before the newline: at its start, or just before it; or just after it.
                    if (beyond == 0 && newlineAt > 0) bytes[0] = '\xC3';
                    if (beyond == 1 && newlineAt > 0) bytes[newlineAt - 1] = '\xA9';
                    if (beyond == 2 && after > 0) bytes[newlineAt + 1] = '\xFF';
                    const bool beyondBefore = (beyond == 0 || beyond == 1) && newlineAt > 0;
                    bool ascii = beyondBefore;  // the opposite of what it must say
                    const char* found = FindLineEnd(bytes.data(), bytes.data() + bytes.size(), ascii, width);
                    ASSERT_EQ(found, bytes.data() + newlineAt) << newlineAt << " " << after << " " << beyond;
                    EXPECT_EQ(ascii, !beyondBefore) << newlineAt << " " << after << " " << beyond;
                }
            }
        }
    }
}

TEST(FindLineEnd, FindsNoNewlineWhereThereIsNoneAndTellsWhetherAllWasAscii) {
    for (const VectorWidth width : Widths()) {
        for (std::size_t length = 0; length < 130; ++length) {
            std::string bytes(length, 'x');
            bool ascii = false;
            EXPECT_EQ(FindLineEnd(bytes.data(), bytes.data() + bytes.size(), ascii, width), nullptr)
                << length;
            EXPECT_TRUE(ascii) << length;
            for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
                if (length == 0) break;
                bytes[at] = '\xE9';
                EXPECT_EQ(FindLineEnd(bytes.data(), bytes.data() + bytes.size(), ascii, width), nullptr);
                EXPECT_FALSE(ascii) << length << " " << at;
                bytes[at] = 'x';
            }
        }
        // A newline just past the end is not looked at.
        const std::string bytes = std::string(70, 'x') + "\n";
        bool ascii = false;
        EXPECT_EQ(FindLineEnd(bytes.data(), bytes.data() + 70, ascii, width), nullptr);
    }
}

}  // namespace
}  // namespace hue

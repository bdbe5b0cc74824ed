// The one dealing of a text's characters into slices, for the five-colour fade and the fade through
// 2 to 16 colours alike.
#include "fade/slices.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace hue {
namespace {

std::vector<std::size_t> Dealt(std::size_t length, std::size_t slices) {
    std::vector<std::size_t> lengths(slices);
    DealIntoSlices(length, lengths);
    return lengths;
}

TEST(DealIntoSlices, WorkedLengths) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> lengths;
    };
    const Case cases[] = {
        // Four slices, as five colours fade.
        {0, {1, 0, 0, 0}},
        {1, {1, 0, 0, 0}},
        {2, {1, 1, 0, 0}},
        {3, {1, 1, 1, 0}},
        {4, {1, 1, 1, 1}},
        {5, {2, 1, 1, 1}},
        {6, {2, 2, 1, 1}},
        {7, {2, 2, 2, 1}},
        {8, {2, 2, 2, 2}},
        {9, {3, 2, 2, 2}},
        {13, {4, 3, 3, 3}},
        {32767, {8192, 8192, 8192, 8191}},
        {32768, {8192, 8192, 8192, 8192}},
        // One slice takes everything; an empty text still deals its one character.
        {0, {1}},
        {1, {1}},
        {7, {7}},
        // Fifteen, as sixteen colours fade.
        {0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {14, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {15, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {16, {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {31, {3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dealt(c.length, c.lengths.size()), c.lengths) << c.length << " over " << c.lengths.size();
    }
}

// Against the dealing done literally, one character at a time to the next slice in turn, for every
// count of slices a fade can have.
TEST(DealIntoSlices, DealsOneCharacterAtATimeInTurn) {
    for (std::size_t slices = 1; slices <= 15; ++slices) {
        for (std::size_t length = 0; length <= 300; ++length) {
            std::vector<std::size_t> expected(slices);
            for (std::size_t character = 0; character < length; ++character) ++expected[character % slices];
            if (length == 0) expected[0] = 1;
            ASSERT_EQ(Dealt(length, slices), expected) << length << " over " << slices;
        }
    }
}

// A slice visited: the slice, its first character, its count.
using Visit = std::tuple<std::size_t, std::size_t, std::size_t>;

std::vector<Visit> Visited(std::size_t length, std::size_t slices) {
    const std::vector<std::size_t> lengths = Dealt(length, slices);
    std::vector<Visit> visited;
    ForEachSlice(length, lengths, [&](std::size_t k, std::size_t start, std::size_t count) {
        visited.emplace_back(k, start, count);
    });
    return visited;
}

TEST(ForEachSlice, VisitsTheNonEmptySlicesInOrder) {
    struct Case {
        std::size_t length, slices;
        std::vector<Visit> visited;
    };
    const Case cases[] = {
        {0, 4, {}},  // the character dealt to slice 1 does not exist
        {0, 1, {}},
        {1, 4, {{0, 0, 1}}},
        {2, 4, {{0, 0, 1}, {1, 1, 1}}},
        {9, 4, {{0, 0, 3}, {1, 3, 2}, {2, 5, 2}, {3, 7, 2}}},
        {5, 1, {{0, 0, 5}}},
        {3, 15, {{0, 0, 1}, {1, 1, 1}, {2, 2, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Visited(c.length, c.slices), c.visited) << c.length << " over " << c.slices;
    }
}

}  // namespace
}  // namespace hue

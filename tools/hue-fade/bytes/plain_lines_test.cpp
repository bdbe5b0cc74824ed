#include "tools/hue-fade/bytes/plain_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hue {
namespace {

constexpr EscapedAscii kAngle = {{'<', '\\', 0}};

// A line whose newline falls at every place of the first blocks looked at and of the last bytes,
// with a byte that is not plain (beyond ASCII, escaped, or NUL among the escapes) just before the
// newline, at the line's start, just after the newline, or nowhere; and lines at their longest and
// one byte over.
TEST(PlainLineEnds, FindsTheEndOfAPlainLineOnly) {
    for (std::size_t newlineAt = 0; newlineAt < 100; ++newlineAt) {
        for (const std::size_t after : {0, 5, 40}) {
            for (const char other : {'\xC3', '<', '\\', '\0'}) {
                for (const int place : {-1, 0, 1, 2}) {
                    std::string bytes(newlineAt + 1 + after, 'a');
                    bytes[newlineAt] = '\n';
                    if (place == 0 && newlineAt > 0) bytes[newlineAt - 1] = other;
                    if (place == 1 && newlineAt > 0) bytes[0] = other;
                    if (place == 2 && after > 0) bytes[newlineAt + 1] = other;
                    const bool plain = place == -1 || place == 2 || newlineAt == 0;
                    const char* const end = bytes.data() + bytes.size();
                    const PlainLineEnds ends(kAngle);
                    const char* const expected = plain ? bytes.data() + newlineAt : nullptr;
                    const std::string what = std::to_string(newlineAt) + " " + std::to_string(after) + " " +
                                             std::to_string(place) + " " + std::to_string(other);
                    EXPECT_EQ(ends.Find(bytes.data(), end, 1000), expected) << what;
                    EXPECT_EQ(ends.Find(bytes.data(), end, newlineAt), expected) << what;
                    if (newlineAt > 0) {
                        EXPECT_EQ(ends.Find(bytes.data(), end, newlineAt - 1), nullptr) << what;
                    }
                }
            }
        }
    }
}

TEST(PlainLineEnds, FindsNoEndWithoutANewlineAndGivesUpOnALongLine) {
    const PlainLineEnds ends(kNoEscapes);
    for (std::size_t length = 0; length < 100; ++length) {
        const std::string bytes(length, 'x');
        EXPECT_EQ(ends.Find(bytes.data(), bytes.data() + length, 1000), nullptr) << length;
    }
    // A newline just past the end is not looked at.
    const std::string bytes = std::string(70, 'x') + "\n";
    EXPECT_EQ(ends.Find(bytes.data(), bytes.data() + 70, 1000), nullptr);
    // A long line is given up before its end, which may be far away: the newline is not reached.
    const std::string longLine = std::string(10000, 'x') + "\n";
    EXPECT_EQ(ends.Find(longLine.data(), longLine.data() + longLine.size(), 256), nullptr);
    EXPECT_EQ(ends.Find(longLine.data(), longLine.data() + longLine.size(), 10000), &longLine.back());
}

struct Taken {
    std::vector<std::string> lines;
    LinesTaken taken;
};

Taken TakeFrom(const std::string& bytes, std::size_t longest, std::size_t most = 1000,
               const EscapedAscii& escaped = kAngle) {
    Taken result;
    result.taken = TakePlainLines(bytes, escaped, longest, [&](std::string_view line) {
        if (result.lines.size() == most) return false;
        result.lines.emplace_back(line);
        return true;
    });
    return result;
}

TEST(TakePlainLines, TakesWholePlainLinesUpToTheFirstOther) {
    struct Case {
        std::string bytes;
        std::size_t longest;
        std::vector<std::string> lines;  // those taken
        std::size_t bytesTaken;
    };
    const std::string forty(40, 'f');
    const Case cases[] = {
        {"", 10, {}, 0},
        {"\n\n", 10, {"", ""}, 2},
        {"ab\r\ncd\nef\r\n", 10, {"ab", "cd", "ef"}, 11},
        // A carriage return elsewhere is the line's own.
        {"a\rb\n\r\r\n", 10, {"a\rb", "\r"}, 7},
        {"ab\nc<d\nef\n", 10, {"ab"}, 3},
        {"ab\nc\xC3\xA9\nef\n", 10, {"ab"}, 3},
        // The last line has no newline: it is not whole.
        {"ab\ncd", 10, {"ab"}, 3},
        // At the longest, a carriage return not counted; one over.
        {"abcd\r\nabcd\nabcde\n", 4, {"abcd", "abcd"}, 11},
        {forty + "\n" + forty + "\r\n" + forty + "x\n", 40, {forty, forty}, 83},
    };
    for (const Case& c : cases) {
        const Taken result = TakeFrom(c.bytes, c.longest);
        EXPECT_EQ(result.lines, c.lines) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(result.taken.lines, c.lines.size()) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(result.taken.bytes, c.bytesTaken) << ::testing::PrintToString(c.bytes);
    }
    // A line the taker leaves is not counted.
    const Taken two = TakeFrom("a\nb\nc\n", 10, 2);
    EXPECT_EQ(two.lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(two.taken.bytes, 4u);
    EXPECT_EQ(two.taken.lines, 2u);
}

// Where the controls are escaped, as in JSON, a line holding one is not plain, but the carriage
// return of a "\r\n" is no part of the line: lines of every length up to past three blocks end so.
TEST(TakePlainLines, TakesNoLineWithAnEscapedControlButItsCarriageReturn) {
    constexpr EscapedAscii kJson = {{'"', '\\', 0}, true};
    for (std::size_t length = 0; length < 100; ++length) {
        const std::string line(length, 'j');
        const std::string what = std::to_string(length);
        const std::string crlf = line + "\r\n" + line + "\r\n";
        EXPECT_EQ(TakeFrom(crlf, 1000, 1000, kJson).lines, (std::vector<std::string>{line, line})) << what;
        // At the longest, the carriage return not counted; one over.
        EXPECT_EQ(TakeFrom(crlf, length, 1000, kJson).taken.lines, 2u) << what;
        if (length > 0) {
            EXPECT_EQ(TakeFrom(crlf, length - 1, 1000, kJson).taken.lines, 0u) << what;
        }
        for (const char control : {'\t', '\r', '\x1F', '\0', '"'}) {
            for (const std::size_t place : {std::size_t{0}, length / 2, length}) {
                for (const std::string ending : {"\n", "\r\n"}) {
                    std::string held = line;
                    held.insert(place, 1, control);
                    const Taken taken = TakeFrom(held + ending, 1000, 1000, kJson);
                    // A carriage return last in the line is taken off it, not held; only one is.
                    const bool lastReturn = control == '\r' && place == length && ending == "\n";
                    EXPECT_EQ(taken.taken.lines, lastReturn ? 1u : 0u)
                        << what << " " << place << " " << int(control) << " " << ending.size();
                }
            }
        }
    }
}

}  // namespace
}  // namespace hue

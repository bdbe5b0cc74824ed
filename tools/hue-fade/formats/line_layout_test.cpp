#include "tools/hue-fade/formats/line_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

namespace hue {
namespace {

// A layout of `characters` bytes, between pieces of markup of 0 to `mostMarkup` bytes (NUL and
// bytes beyond ASCII among them), and the line it makes of `bytes`.
struct Fixture {
    LineLayout layout;
    std::string expected;
};

Fixture MakeLayout(std::size_t characters, std::size_t mostMarkup, const std::string& bytes,
                   std::mt19937& random, LayoutBlocks blocks) {
    Fixture fixture;
    fixture.layout.Clear();
    std::size_t at = 0;
    while (true) {
        const std::size_t markup = std::uniform_int_distribution<std::size_t>(0, mostMarkup)(random);
        std::string piece;
        for (std::size_t k = 0; k < markup; ++k)
            piece.push_back(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)));
        fixture.layout.AddMarkup(piece);
        fixture.expected += piece;
        if (at == characters) break;
        const std::size_t run =
            std::min(characters - at, std::uniform_int_distribution<std::size_t>(1, 20)(random));
        fixture.layout.AddCharacters(run);
        fixture.expected += bytes.substr(at, run);
        at += run;
    }
    fixture.layout.Finish(blocks);
    return fixture;
}

TEST(LineLayout, PutsEveryByteWhereItsPlaceSays) {
    std::mt19937 random(7);
    // Lines short enough to be read in pieces and long enough to be read sixteen bytes at a time;
    // markup from none (every block full of characters) to far more than the characters.
    for (const LayoutBlocks blocks : {LayoutBlocks::WhereFaster, LayoutBlocks::Never}) {
        for (std::size_t characters = 0; characters <= 300; characters += characters < 40 ? 1 : 37) {
            for (const std::size_t mostMarkup : {0, 1, 3, 15, 40}) {
                std::string bytes;
                for (std::size_t k = 0; k < characters; ++k)
                    bytes.push_back(static_cast<char>(std::uniform_int_distribution<int>(1, 127)(random)));
                const Fixture fixture = MakeLayout(characters, mostMarkup, bytes, random, blocks);
                ASSERT_EQ(fixture.layout.Characters(), characters);
                ASSERT_EQ(fixture.layout.Length(), fixture.expected.size());
                std::string out(fixture.layout.Length() + LineLayout::kScratch, '?');
                // The line alone in its memory, so a read beyond it is caught by the sanitizer.
                const std::unique_ptr<char[]> line(new char[bytes.size()]);
                std::copy(bytes.begin(), bytes.end(), line.get());
                char* const end = fixture.layout.Put(out.data(), std::string_view(line.get(), bytes.size()));
                EXPECT_EQ(end, out.data() + fixture.expected.size());
                EXPECT_EQ(out.substr(0, fixture.expected.size()), fixture.expected)
                    << characters << " characters, markup up to " << mostMarkup
                    << (blocks == LayoutBlocks::Never ? ", one by one" : "");
            }
        }
    }
}

TEST(LineLayout, RefusesALineItCannotWriteAsItIs) {
    LineLayout layout;
    layout.AddMarkup("<#");
    layout.AddCharacters(3);
    layout.AddMarkup(">");
    layout.Finish();
    constexpr EscapedAscii kEscaped = {{'<', '\\', 0}};
    char out[64];
    struct Case {
        std::string_view line;
        const char* expected;  // or null, refused
    };
    const Case cases[] = {
        {"abc", "<#abc>"},
        {"ab", nullptr},                         // another length
        {"abcd", nullptr},                       // another length
        {"a<c", nullptr},                        // escaped
        {"a\\c", nullptr},                       // escaped
        {std::string_view("a\0c", 3), nullptr},  // NUL
        {"a\xC3\xA9", nullptr},                  // beyond ASCII, though three bytes
    };
    for (const Case& c : cases) {
        char* const end = PutLaidOutBytes(out, c.line, layout, kEscaped);
        if (!c.expected) {
            EXPECT_EQ(end, nullptr) << c.line;
        } else {
            ASSERT_NE(end, nullptr) << c.line;
            EXPECT_EQ(std::string_view(out, static_cast<std::size_t>(end - out)), c.expected);
        }
    }
}

}  // namespace
}  // namespace hue

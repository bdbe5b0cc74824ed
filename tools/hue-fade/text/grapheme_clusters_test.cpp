// hue-fade's grapheme clusters against the Unicode Character Database's own test of the rules, and
// the clusters readers of Indic scripts see.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/hue-fade/text/grapheme_clusters.h"
#include "tools/hue-fade/text/grapheme_properties.h"

namespace hue {
namespace {

struct BreakCase {
    std::string line;
    Text text;
    std::vector<std::size_t> ends;  // the end of every cluster, in code points
};

// "÷ 0020 × 0308 ÷": code points in hex, a break (÷) or none (×) between and around them.
BreakCase ParseCase(const std::string& line) {
    BreakCase c{line, {}, {}};
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word == "\xC3\xB7") {  // ÷
            if (!c.text.empty()) c.ends.push_back(c.text.size());
        } else if (word != "\xC3\x97") {  // ×
            c.text.push_back(static_cast<char32_t>(std::stoul(word, nullptr, 16)));
        }
    }
    return c;
}

TEST(GraphemeClusters, UnicodeGraphemeBreakTest) {
    std::ifstream file(HUE_GRAPHEME_BREAK_TEST);
    ASSERT_TRUE(file) << HUE_GRAPHEME_BREAK_TEST;
    std::size_t cases = 0;
    std::vector<std::size_t> ends;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        const BreakCase c = ParseCase(line);
        FindGraphemeClusters(c.text, ends);
        EXPECT_EQ(ends, c.ends) << c.line;
        ++cases;
    }
    // The file of Unicode 17.0 has 1,093 cases; far fewer would mean it was cut short.
    EXPECT_GE(cases, 1000u);
    EXPECT_STREQ(kGraphemeUnicodeVersion, "17.0.0");
}

TEST(GraphemeClusters, IndicConjunctsAreOneCluster) {
    struct Case {
        const char* what;
        Text text;
        std::vector<std::size_t> ends;
    };
    const Case cases[] = {
        {"Devanagari ksha: ka, virama, ssa", U"\u0915\u094D\u0937", {3}},
        {"Bengali swa with aa: sa, virama, ba, aa", U"\u09B8\u09CD\u09AC\u09BE", {4}},
        {"a virama after a vowel links nothing", U"\u0905\u094D\u0915", {2, 3}},
        {"ZWJ inside the conjunct", U"\u0915\u094D\u200D\u0937", {4}},
        {"two conjuncts in a row", U"\u0915\u094D\u0937\u0915\u094D\u0937", {3, 6}},
    };
    std::vector<std::size_t> ends;
    for (const Case& c : cases) {
        FindGraphemeClusters(c.text, ends);
        EXPECT_EQ(ends, c.ends) << c.what;
    }
}

}  // namespace
}  // namespace hue

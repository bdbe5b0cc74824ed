// A run's bytes found by counting code points many bytes at a time, and written from its UTF-8,
// against the plain way: one code point at a time.
#include "tools/hue-fade/bytes/run_bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "fade/utf8.h"
#include "tools/hue-fade/formats/minimessage_text.h"

namespace hue {
namespace {

// Characters of one to four bytes, escapes and controls, in an order that puts every kind across
// the edges of sixteen- and sixty-four-byte blocks somewhere, and long stretches of ASCII.
const std::string kText = [] {
    const std::string pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x91\x8B", "<", "\\", "\t", "z"};
    std::string text;
    for (int i = 0; i < 400; ++i) {
        text += pieces[(i * 7 + i / 5) % 8];
        // Now and then a stretch of ASCII, where sixty-four bytes are sixty-four code points.
        if (i % 97 == 0) text += std::string(70 + i % 5, 'q');
    }
    return text;
}();

TEST(RunBytes, SkippingCodePointsLandsWhereCountingOneByOneDoes) {
    const Text codePoints = *DecodeUtf8(kText);
    // Where each code point starts, and the end.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < kText.size(); ++at) {
        if ((static_cast<unsigned char>(kText[at]) & 0xC0) != 0x80) starts.push_back(at);
    }
    starts.push_back(kText.size());
    for (std::size_t from = 0; from < codePoints.size(); from += 3) {
        for (std::size_t count = 0; from + count <= codePoints.size(); count += count < 70 ? 1 : 37) {
            ASSERT_EQ(SkipCodePoints(kText, starts[from], count), starts[from + count])
                << "from code point " << from << ", " << count << " on";
        }
    }
}

TEST(RunBytes, ARunWrittenFromItsBytesIsTheRunWrittenFromItsCodePoints) {
    const Text text = *DecodeUtf8(kText);
    const GroupedLine line{text, {}, kText};
    for (const std::size_t length : {1u, 15u, 16u, 17u, 63u, 64u, 65u, 200u}) {
        RunBytes bytes(line);
        std::size_t start = 0;
        while (start < text.size()) {
            const TextView run = TextView(text).substr(start, length);
            std::string fromBytes(run.size() * 5 + 16, '\0'), fromCodePoints(run.size() * 5 + 64, '\0');
            fromBytes.resize(static_cast<std::size_t>(
                PutRunBytes(fromBytes.data(), bytes.Of(run), kMiniMessageEscapes, PutMiniMessageCharacter) -
                fromBytes.data()));
            fromCodePoints.resize(
                static_cast<std::size_t>(PutRunText(fromCodePoints.data(), run, text.data() + text.size(),
                                                    kMiniMessageEscapes, PutMiniMessageCharacter) -
                                         fromCodePoints.data()));
            ASSERT_EQ(fromBytes, fromCodePoints) << "runs of " << length << ", from " << start;
            start += run.size();
        }
    }
}

}  // namespace
}  // namespace hue

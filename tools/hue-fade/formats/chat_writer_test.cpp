// The chat markup: the engine's own fade, byte for byte, at every length and in every way of writing.
#include <gtest/gtest.h>

#include "fade/announcement.h"
#include "fade/span_fade.h"
#include "tools/hue-fade/formats/writer_test_support.h"
#include "tools/hue-fade/text/grapheme_clusters.h"

namespace hue {
namespace {

using test::Faded;
using test::kLengths;
using test::MixedLine;

TEST(ChatWriter, FiveColoursInRgbAreTheEnginesFadeAtEveryLength) {
    const Palette palette = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000};
    FadeSettings settings;
    settings.ramp.colours.assign(palette.begin(), palette.end());
    for (const bool wavy : {false, true}) {
        settings.format.wavy = wavy;
        settings.format.style = wavy ? TextStyle::Bold : TextStyle::None;
        for (const std::size_t length : kLengths) {
            SCOPED_TRACE(testing::Message() << "wavy " << wavy << ", length " << length);
            const std::string line = MixedLine(length);
            const std::string expected = std::string(ChatStyleTag(settings.format.style)) +
                                         FadeFiveColours(palette, *DecodeUtf8(line), wavy) + "\n";
            ASSERT_EQ(Faded(settings, line), expected);
        }
    }
}

TEST(ChatWriter, TheAnnouncementIsTheEnginesAtEveryLength) {
    FadeSettings settings;
    settings.ramp.announce = true;
    for (const std::size_t length : kLengths) {
        const std::string line = MixedLine(length);
        ASSERT_EQ(Faded(settings, line), AnnouncementMarkup(*DecodeUtf8(line)) + "\n") << length;
    }
}

// With clusters every cluster gets the tags of its place, however the line is written.
TEST(ChatWriter, ClustersTakeTheTagsOfTheirPlace) {
    FadeSettings settings;
    settings.grouping = Grouping::Clusters;
    for (const bool wavy : {false, true}) {
        settings.format.wavy = wavy;
        for (const std::size_t length : kLengths) {
            SCOPED_TRACE(testing::Message() << "wavy " << wavy << ", length " << length);
            const Text text = *DecodeUtf8(MixedLine(length));
            std::vector<std::size_t> ends;
            FindGraphemeClusters(text, ends);
            std::vector<ColourValue> colours;
            LineRamp(settings.ramp).Colours(ends.size(), colours);
            std::string expected;
            std::size_t start = 0;
            for (std::size_t g = 0; g < ends.size(); ++g) {
                char tags[kGroupTagsMaxLength];
                expected.append(tags, WriteGroupTags(tags, colours[g], wavy ? WaveCounterAt(g + 1) : 0));
                expected += EncodeUtf8(text.substr(start, ends[g] - start));
                start = ends[g];
            }
            ASSERT_EQ(Faded(settings, EncodeUtf8(text)), expected + "\n");
        }
    }
}

// Lines of other lengths in between do not disturb what a writer keeps for a length.
TEST(ChatWriter, LinesOfManyLengthsInTurn) {
    FadeSettings settings;
    std::vector<std::string> lines;
    std::string expected;
    for (const std::size_t length : {3, 300, 3, 301, 300, 0, 3}) {
        lines.push_back(MixedLine(length));
        expected += Faded(settings, lines.back());
    }
    EXPECT_EQ(Faded(settings, lines), expected);
}

}  // namespace
}  // namespace hue

#include "tools/hue-fade/ramp/line_ramp.h"

#include <gtest/gtest.h>

namespace hue {
namespace {

// With a step, neighbouring groups share their place's colour, and the ramp runs over the places.
TEST(LineRamp, AStepSharesEachPlacesColour) {
    for (const RampKind kind : {RampKind::Chat, RampKind::MiniMessage}) {
        RampSettings settings;
        settings.kind = kind;
        settings.colours = {0x0000FF, 0x00FF00, 0xFF0000};
        const LineRamp single(settings);
        for (const std::size_t step : {2, 3, 7}) {
            settings.step = step;
            const LineRamp stepped(settings);
            for (const std::size_t length : {1, 2, 6, 7, 8, 20, 5000}) {
                SCOPED_TRACE(testing::Message() << "step " << step << ", length " << length);
                const std::size_t places = (length + step - 1) / step;
                std::vector<ColourValue> placeColours, colours, pieces(length);
                single.Colours(places, placeColours);
                stepped.Colours(length, colours);
                ASSERT_EQ(colours.size(), length);
                for (std::size_t i = 0; i < length; ++i) ASSERT_EQ(colours[i], placeColours[i / step]) << i;
                // Pieces that start and end inside a place.
                for (std::size_t first = 0; first < length; first += 5)
                    stepped.ColoursPart(
                        length, first,
                        std::span(pieces).subspan(first, std::min<std::size_t>(5, length - first)));
                EXPECT_EQ(pieces, colours);
            }
        }
    }
}

}  // namespace
}  // namespace hue

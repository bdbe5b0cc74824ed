#include "tools/hue-fade/ramp/colour_runs.h"

#include <gtest/gtest.h>

#include <ostream>

namespace hue {

void PrintTo(const ColourRun& run, std::ostream* out) {
    *out << std::hex << run.colour << std::dec << " to " << run.end;
}

namespace {

// The runs of every colour worked out, one after another: what any ramp's runs must be.
std::vector<ColourRun> RunsOfEveryColour(const LineRamp& ramp, std::size_t length) {
    std::vector<ColourValue> colours;
    ramp.Colours(length, colours);
    std::vector<ColourRun> runs;
    AppendRuns(colours, 0, runs);
    return runs;
}

// MiniMessage's ramp finds its runs by halving; they must be the runs of its colours one by one,
// however the channels turn, wrap with a phase, repeat a colour or share a place with a step.
TEST(RampRuns, FoundByHalvingAsColourByColour) {
    const std::vector<std::vector<ColourValue>> palettes = {
        {0xFF0000, 0x0000FF},
        {0x000000, 0xFFFFFF},
        {0xFF0000, 0xFFA500, 0xFFFF00, 0x00FF00, 0x0000FF},
        {0x123456, 0x123456, 0xFEDCBA},  // a colour twice: one run across the first span
        {0x010203, 0x020301, 0x030102, 0x010203},
        {0x00FF00, 0xFF00FF, 0x00FF00, 0xFF00FF, 0x00FF00, 0xFF00FF, 0x00FF00, 0xFF00FF, 0x00FF00, 0xFF00FF,
         0x00FF00, 0xFF00FF, 0x00FF00, 0xFF00FF, 0x00FF00, 0xFF00FF},
    };
    for (const MixingSpace space : {MixingSpace::Rgb, MixingSpace::Oklab}) {
        for (const auto& palette : palettes) {
            for (const double phase : {0.0, 0.3, -0.5, 0.999, 1.0, -1.0}) {
                for (const std::size_t step : {1, 3}) {
                    RampSettings settings;
                    settings.kind = RampKind::MiniMessage;
                    settings.space = space;
                    settings.colours = palette;
                    settings.phase = phase;
                    settings.step = step;
                    const LineRamp ramp(settings);
                    for (const std::size_t length : {1, 2, 3, 5, 17, 255, 256, 1000, 4097, 100000}) {
                        SCOPED_TRACE(testing::Message() << palette.size() << " colours, phase " << phase
                                                        << ", step " << step << ", length " << length);
                        std::vector<ColourRun> runs;
                        RampRuns(ramp, length, {}, runs);
                        ASSERT_EQ(runs, RunsOfEveryColour(ramp, length));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace hue

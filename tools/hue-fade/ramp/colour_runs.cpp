#include "tools/hue-fade/ramp/colour_runs.h"

#include <algorithm>
#include <array>

namespace hue {
namespace {

// Colours worked out at a time for a long line's runs.
constexpr std::size_t kPieceLength = 4096;

}  // namespace

void AppendRuns(std::span<const ColourValue> colours, std::size_t first, std::vector<ColourRun>& runs) {
    for (std::size_t i = 0; i < colours.size();) {
        const ColourValue colour = colours[i];
        std::size_t last = i + 1;
        while (last < colours.size() && colours[last] == colour) ++last;
        if (!runs.empty() && runs.back().colour == colour) {
            runs.back().end = first + last;
        } else {
            runs.push_back({colour, first + last});
        }
        i = last;
    }
}

void RampRuns(const LineRamp& ramp, std::size_t length, const ColourMapping& mapping,
              std::vector<ColourRun>& runs) {
    runs.clear();
    std::array<ColourValue, kPieceLength> piece;
    for (std::size_t first = 0; first < length; first += kPieceLength) {
        const std::span<ColourValue> colours = std::span(piece).first(std::min(kPieceLength, length - first));
        ramp.ColoursPart(length, first, colours);
        if (mapping) mapping(colours);
        AppendRuns(colours, first, runs);
    }
}

}  // namespace hue

#include "tools/hue-fade/ramp/colour_runs.h"

#include <algorithm>
#include <array>

namespace hue {
namespace {

// Colours worked out at a time for a long line's runs.
constexpr std::size_t kPieceLength = 4096;

// The groups up to `end` in `colour`, after the runs before them: the last run goes on when it has
// that colour.
void AddRun(ColourValue colour, std::size_t end, std::vector<ColourRun>& runs) {
    if (!runs.empty() && runs.back().colour == colour) {
        runs.back().end = end;
    } else {
        runs.push_back({colour, end});
    }
}

}  // namespace

void AppendRuns(std::span<const ColourValue> colours, std::size_t first, std::vector<ColourRun>& runs) {
    for (std::size_t i = 0; i < colours.size();) {
        const ColourValue colour = colours[i];
        std::size_t last = i + 1;
        while (last < colours.size() && colours[last] == colour) ++last;
        AddRun(colour, first + last, runs);
        i = last;
    }
}

void RampRuns(const LineRamp& ramp, std::size_t length, const ColourMapping& mapping,
              std::vector<ColourRun>& runs) {
    runs.clear();
    // A ramp that finds where its colours end is asked run by run, not group by group.
    if (!mapping && ramp.FindsRunEnds()) {
        // Along a gradient, a run is mostly as long as the one before.
        for (std::size_t first = 0, last = 0; first < length;) {
            const auto [colour, end] = ramp.RunEnd(length, first, last);
            AddRun(colour, end, runs);
            last = end - first;
            first = end;
        }
        return;
    }
    std::array<ColourValue, kPieceLength> piece;
    for (std::size_t first = 0; first < length; first += kPieceLength) {
        const std::span<ColourValue> colours = std::span(piece).first(std::min(kPieceLength, length - first));
        ramp.ColoursPart(length, first, colours);
        if (mapping) mapping(colours);
        AppendRuns(colours, first, runs);
    }
}

}  // namespace hue

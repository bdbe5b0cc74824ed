#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "fade/colour.h"
#include "tools/hue-fade/ramp/line_ramp.h"

namespace hue {

// Neighbouring groups of one colour, which most formats write as one run.
struct ColourRun {
    ColourValue colour;
    std::size_t end;  // the group after its last
    bool operator==(const ColourRun&) const = default;
};

// Adds the runs of `colours`, the groups from `first` on, to `runs`; the last run goes on where it
// keeps its colour.
void AppendRuns(std::span<const ColourValue> colours, std::size_t first, std::vector<ColourRun>& runs);

// Turns the colours of a piece of a line into what a format writes for them, in place.
using ColourMapping = std::function<void(std::span<ColourValue>)>;

// The runs of a line of `length` groups, its colours passed through `mapping` when there is one,
// worked out a piece at a time: a long line has far fewer runs than groups, and all its colours
// would be hundreds of kilobytes of fresh memory.
void RampRuns(const LineRamp& ramp, std::size_t length, const ColourMapping& mapping,
              std::vector<ColourRun>& runs);

}  // namespace hue

#include "fade/gradient.h"

#include <algorithm>
#include <array>

#include "fade/span_fade.h"

namespace hue {

Gradient::Gradient(std::span<const ColourValue> colours, MixingSpace space) : space_(space) {
    for (const ColourValue colour : colours) {
        stops_.push_back(ColourComponents(colour));
        if (space == MixingSpace::Oklab) oklabStops_.push_back(OklabOf(stops_.back()));
    }
}

void Gradient::Ramp(std::size_t length, std::vector<ColourValue>& ramp) const {
    ramp.resize(length);
    RampPart(length, 0, ramp);
}

void Gradient::RampPart(std::size_t length, std::size_t first, std::span<ColourValue> part) const {
    std::array<std::size_t, kMostGradientColours - 1> slices{};
    const std::span<std::size_t> lengths = std::span(slices).first(stops_.size() - 1);
    DealIntoSlices(length, lengths);
    const std::size_t partEnd = first + part.size();
    ForEachSlice(length, lengths, [&](std::size_t k, std::size_t start, std::size_t count) {
        // The characters of the slice that fall in the part, if any.
        const std::size_t from = std::max(start, first);
        const std::size_t to = std::min(start + count, partEnd);
        if (from >= to) return;
        ColourValue* const out = part.data() + (from - first);
        if (space_ == MixingSpace::Rgb) {
            WriteSpanColoursPart(out, count, from - start, to - from, stops_[k], stops_[k + 1]);
        } else {
            WriteOklabSpanColoursPart(out, count, from - start, to - from, oklabStops_[k],
                                      oklabStops_[k + 1]);
        }
    });
}

}  // namespace hue

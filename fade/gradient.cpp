#include "fade/gradient.h"

#include <algorithm>
#include <array>

#include "fade/span_fade.h"

namespace hue {

void DealIntoSlices(std::size_t length, std::span<std::size_t> lengths) {
    // Every slice gets a full share per pass; the first `rest` get one more in the last pass.
    const std::size_t slices = lengths.size();
    const std::size_t share = length / slices;
    const std::size_t rest = length % slices;
    for (std::size_t k = 0; k < slices; ++k) lengths[k] = share + (k < rest ? 1 : 0);
    if (length == 0) lengths[0] = 1;
}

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
    const std::size_t slices = stops_.size() - 1;
    std::array<std::size_t, kMostGradientColours - 1> lengths{};
    DealIntoSlices(length, std::span(lengths).first(slices));
    const std::size_t partEnd = first + part.size();
    std::size_t sliceStart = 0;
    for (std::size_t k = 0; k < slices && sliceStart < partEnd; ++k) {
        // A slice that would run past the end stops there; one that would begin past it is empty.
        const std::size_t count = sliceStart < length ? std::min(lengths[k], length - sliceStart) : 0;
        const std::size_t sliceEnd = sliceStart + count;
        const std::size_t from = std::max(sliceStart, first);
        const std::size_t to = std::min(sliceEnd, partEnd);
        if (from < to) {
            ColourValue* const out = part.data() + (from - first);
            if (space_ == MixingSpace::Rgb) {
                WriteSpanColoursPart(out, count, from - sliceStart, to - from, stops_[k], stops_[k + 1]);
            } else {
                WriteOklabSpanColoursPart(out, count, from - sliceStart, to - from, oklabStops_[k],
                                          oklabStops_[k + 1]);
            }
        }
        sliceStart += lengths[k];
    }
}

}  // namespace hue

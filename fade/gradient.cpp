#include "fade/gradient.h"

#include <algorithm>
#include <array>

#include "fade/oklab.h"
#include "fade/span_fade.h"

namespace hue {

void DealIntoSlices(std::size_t length, std::span<std::size_t> lengths) {
    const std::size_t slices = lengths.size();
    for (std::size_t k = 0; k < slices; ++k) {
        lengths[k] = length == 0 ? (k == 0 ? 1 : 0) : (length + slices - 1 - k) / slices;
    }
}

void GradientRamp(std::span<const Rgb> stops, std::size_t length, MixingSpace space,
                  std::vector<ColourValue>& ramp) {
    ramp.resize(length);
    const std::size_t slices = stops.size() - 1;
    std::array<std::size_t, kMostGradientColours - 1> lengths{};
    DealIntoSlices(length, std::span(lengths).first(slices));
    std::size_t sliceStart = 0;
    for (std::size_t k = 0; k < slices; ++k) {
        // A slice that would run past the end stops there; one that would begin past it is empty.
        const std::size_t count = sliceStart < length ? std::min(lengths[k], length - sliceStart) : 0;
        ColourValue* const out = ramp.data() + sliceStart;
        if (space == MixingSpace::Rgb) {
            WriteSpanColours(out, count, stops[k], stops[k + 1]);
        } else {
            WriteOklabSpanColours(out, count, stops[k], stops[k + 1]);
        }
        sliceStart += lengths[k];
    }
}

}  // namespace hue

#include "fade/five_colour_fade.h"

#include <algorithm>

#include "fade/span_fade.h"

namespace hue {
namespace {

// Calls `fadeSlice(k, start, count)` for the non-empty slices k = 0 to 3, which fade from colour k
// to colour k + 1. An empty slice writes nothing and leaves the wave counter alone.
template <class FadeSlice>
void ForEachSlice(std::size_t length, FadeSlice&& fadeSlice) {
    const SliceLengths lengths = DivideIntoSlices(length);
    const std::size_t sliceLengths[4] = {lengths.c1, lengths.c2, lengths.c3, lengths.c4};
    std::size_t sliceStart = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        // A slice that would run past the end stops there; one that would begin past it is empty.
        const std::size_t count =
            sliceStart < length ? std::min(sliceLengths[k], length - sliceStart) : std::size_t{0};
        if (count > 0) fadeSlice(k, sliceStart, count);
        sliceStart += sliceLengths[k];
    }
}

}  // namespace

PaletteComponents ComponentsOfPalette(const Palette& colours) {
    PaletteComponents components{};
    for (std::size_t k = 0; k < colours.size(); ++k) components[k] = ColourComponents(colours[k]);
    return components;
}

SliceLengths DivideIntoSlices(std::size_t length) {
    // An empty text still ends its first pass having dealt one (non-existent) character to slice 1.
    if (length == 0) return {1, 0, 0, 0};
    return {(length + 3) / 4, (length + 2) / 4, (length + 1) / 4, length / 4};
}

std::size_t FadeMarkupLength(TextView text, bool wavy) { return detail::SpanMarkupLength(text, wavy, 0); }

Markup FadeFiveColours(const Palette& colours, TextView text, bool wavy,
                       const ProcessPendingEvents& processPendingEvents) {
    const PaletteComponents components = ComponentsOfPalette(colours);

    // The text is dealt out four characters per pass, and the window gets to handle its events
    // once at the start of every pass (once for an empty text).
    const std::size_t passes = text.empty() ? 1 : (text.size() + 3) / 4;
    if (processPendingEvents) {
        for (std::size_t pass = 0; pass < passes; ++pass) processPendingEvents();
    }

    Markup markup(FadeMarkupLength(text, wavy), '\0');
    char* out = markup.data();
    WaveCounter counter = 0;
    ForEachSlice(text.size(), [&](std::size_t k, std::size_t start, std::size_t count) {
        out = detail::WriteSpan(out, text.substr(start, count), components[k], components[k + 1], wavy,
                                counter);
    });
    return markup;
}

void FiveColourRamp(const PaletteComponents& components, std::size_t length, std::vector<ColourValue>& ramp) {
    ramp.resize(length);
    ForEachSlice(length, [&](std::size_t k, std::size_t start, std::size_t count) {
        WriteSpanColours(ramp.data() + start, count, components[k], components[k + 1]);
    });
}

}  // namespace hue

#include "fade/five_colour_fade.h"

#include <array>

#include "fade/slices.h"
#include "fade/span_fade.h"

namespace hue {
namespace {

// The five colours fade over four slices.
std::array<std::size_t, 4> FourSlices(std::size_t length) {
    std::array<std::size_t, 4> lengths{};
    DealIntoSlices(length, lengths);
    return lengths;
}

}  // namespace

PaletteComponents ComponentsOfPalette(const Palette& colours) {
    PaletteComponents components{};
    for (std::size_t k = 0; k < colours.size(); ++k) components[k] = ColourComponents(colours[k]);
    return components;
}

std::size_t FadeMarkupLength(TextView text, bool wavy) { return detail::SpanMarkupLength(text, wavy, 0); }

Markup FadeFiveColours(const Palette& colours, TextView text, bool wavy,
                       const ProcessPendingEvents& processPendingEvents) {
    const PaletteComponents components = ComponentsOfPalette(colours);

    // The window gets to handle its events once at the start of every pass of the dealing: as many
    // times as slice 1 gets a character (once for an empty text).
    const std::array<std::size_t, 4> slices = FourSlices(text.size());
    if (processPendingEvents) {
        for (std::size_t pass = 0; pass < slices[0]; ++pass) processPendingEvents();
    }

    Markup markup(FadeMarkupLength(text, wavy), '\0');
    char* out = markup.data();
    WaveCounter counter = 0;
    ForEachSlice(text.size(), slices, [&](std::size_t k, std::size_t start, std::size_t count) {
        out = detail::WriteSpan(out, text.substr(start, count), components[k], components[k + 1], wavy,
                                counter);
    });
    return markup;
}

void FiveColourRamp(const PaletteComponents& components, std::size_t length, std::vector<ColourValue>& ramp) {
    ramp.resize(length);
    ForEachSlice(length, FourSlices(length), [&](std::size_t k, std::size_t start, std::size_t count) {
        WriteSpanColours(ramp.data() + start, count, components[k], components[k + 1]);
    });
}

}  // namespace hue

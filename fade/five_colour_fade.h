#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "fade/colour.h"
#include "fade/text.h"

namespace hue {

// The five swatch colours, colour 1 first.
using Palette = std::array<ColourValue, 5>;

// The colours the tool starts with, and hue-fade's default: blue, green, blue, green, blue.
inline constexpr Palette kStartupPalette = {0xFF0000, 0x00FF00, 0xFF0000, 0x00FF00, 0xFF0000};

// Lets the window handle its pending events; the fade calls it while it divides the text.
using ProcessPendingEvents = std::function<void()>;

// Fades the text from colour 1 through colour 5 over four slices (DealIntoSlices), with bobbing
// letters when `wavy` is set. Texts of any length are faded whole; counts are held in size_t, so
// lines beyond 32,767 characters follow the same rules.
Markup FadeFiveColours(const Palette& colours, TextView text, bool wavy,
                       const ProcessPendingEvents& processPendingEvents = {});

// The five colours taken apart into components once, for fading many lines in the same colours.
using PaletteComponents = std::array<Rgb, 5>;
PaletteComponents ComponentsOfPalette(const Palette& colours);

// The colour FadeFiveColours gives every character of a text of `length` characters, in order, as
// WriteSpanColours gives it (the ColourValue the chat shows); the wave tag of character i is the one
// of WaveCounterAt(i). Makes `ramp` `length` long.
void FiveColourRamp(const PaletteComponents& components, std::size_t length, std::vector<ColourValue>& ramp);

// The exact length in bytes of FadeFiveColours' result.
std::size_t FadeMarkupLength(TextView text, bool wavy);

}  // namespace hue

#pragma once

#include <string_view>
#include <vector>

#include "fade/five_colour_fade.h"
#include "fade/text_style.h"

namespace hue::ui {

// What Text1 shows while the user types: every character in the colour "Send Chat" would give it
// now, in the style chosen.

// The colours for the box's UTF-16 text, one per unit: both halves of a surrogate pair carry the
// colour of their character, as the line sent counts it. Each is the colour the chat shows.
void PreviewColours(const Palette& swatches, std::u16string_view units, std::vector<ColourValue>& colours);

// The style whose tag Text2 holds; a tag of no style is none.
TextStyle StyleOfTag(TextView tag);

// The attributes of the box's font that draw a style.
struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};
FontStyle FontStyleOf(TextStyle style);

}  // namespace hue::ui

#include "ui/line_preview.h"

#include "fade/utf16.h"

namespace hue::ui {

void PreviewColours(const Palette& swatches, std::u16string_view units, std::vector<ColourValue>& colours) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < units.size(); ++i, ++characters) {
        if (StartsSurrogatePair(units, i)) ++i;
    }
    std::vector<ColourValue> ramp;
    FiveColourRamp(ComponentsOfPalette(swatches), characters, ramp);
    colours.resize(units.size());
    std::size_t character = 0;
    for (std::size_t i = 0; i < units.size(); ++i, ++character) {
        colours[i] = ramp[character];
        if (StartsSurrogatePair(units, i)) colours[++i] = ramp[character];
    }
}

TextStyle StyleOfTag(TextView tag) {
    for (const TextStyle style :
         {TextStyle::Bold, TextStyle::Italic, TextStyle::Strike, TextStyle::Underline}) {
        const std::string_view chat = ChatStyleTag(style);
        if (Text(chat.begin(), chat.end()) == tag) return style;
    }
    return TextStyle::None;
}

FontStyle FontStyleOf(TextStyle style) {
    return {style == TextStyle::Bold, style == TextStyle::Italic, style == TextStyle::Underline,
            style == TextStyle::Strike};
}

}  // namespace hue::ui

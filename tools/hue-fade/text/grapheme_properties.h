#pragma once

#include <cstdint>

namespace hue {

// A code point's Grapheme_Cluster_Break class (UAX #29).
enum class GraphemeBreak : std::uint8_t {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    RegionalIndicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT
};

// A code point's Indic_Conjunct_Break class: what an Indic conjunct (a consonant, a virama, another
// consonant) is made of.
enum class IndicConjunctBreak : std::uint8_t { None, Linker, Consonant, Extend };

struct GraphemeProperties {
    GraphemeBreak breakClass = GraphemeBreak::Other;
    bool extendedPictographic = false;
    IndicConjunctBreak conjunct = IndicConjunctBreak::None;
};

// From the table that scripts/grapheme-table generates (grapheme_table.cpp); beyond U+10FFFF, Other.
GraphemeProperties GraphemePropertiesOf(char32_t c);

// The Unicode version of the table, "17.0.0".
extern const char kGraphemeUnicodeVersion[];

}  // namespace hue

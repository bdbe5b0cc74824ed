#pragma once

#include <cstddef>

#include "fade/colour.h"
#include "fade/text.h"

namespace hue {

// Which wave tag a wavy character gets: 1 "<sup>", 2 "</sup>", 3 "<sub>", 4 "</sub>". The caller
// owns it and starts each line at 0; it is left at the value of the last character coloured.
using WaveCounter = int;

// The wave counter of the character at `position` (counting from 1) of a line whose counter starts
// at 0: 1, 2, 3, 4, 1, 2 ...
constexpr WaveCounter WaveCounterAt(std::size_t position) {
    return static_cast<WaveCounter>((position - 1) % 4 + 1);
}

// Where the wave tag of `wave` puts its character: raised (+1) by "<sup>" (1), lowered (-1) by
// "<sub>" (3), and on the line (0) after a closing tag (2, 4) or without a wave (0). Up is
// positive, as on the page; a painter whose y grows downwards subtracts it.
constexpr int WaveRaise(WaveCounter wave) { return wave == 1 ? 1 : wave == 3 ? -1 : 0; }

// Colours the slice character by character from one step past `start` to exactly `end`, one
// "<Font Color=#RRGGBB>" group per character, with the next wave tag after it when `wavy` is set.
Markup FadeSpan(TextView slice, Rgb start, Rgb end, bool wavy, WaveCounter& counter);

// The colours FadeSpan gives the `count` characters of a slice, in order, each as the ColourValue of
// the colour the chat shows: its red is the pair the markup writes first. Writes `count` values at
// `out` and returns the end.
ColourValue* WriteSpanColours(ColourValue* out, std::size_t count, Rgb start, Rgb end);

// The `count` colours from character `first` (counting from 0) of WriteSpanColours' slice of
// `length` characters, the same values; so a long slice can be coloured a piece at a time.
ColourValue* WriteSpanColoursPart(ColourValue* out, std::size_t length, std::size_t first, std::size_t count,
                                  Rgb start, Rgb end);

// The longest tag run in front of a character: "<Font Color=#RRGGBB>" and "</sup>".
inline constexpr std::size_t kGroupTagsMaxLength = 26;

// Writes the tags FadeSpan puts in front of one character: the font-colour tag of the colour shown
// (as WriteSpanColours gives it) and, for a counter of 1 to 4, its wave tag (none for 0). Needs
// kGroupTagsMaxLength bytes at `out`, some of them as scratch; returns the end.
char* WriteGroupTags(char* out, ColourValue shown, WaveCounter wave);

namespace detail {

// The exact length in bytes of FadeSpan's result, so callers can allocate once.
std::size_t SpanMarkupLength(TextView slice, bool wavy, WaveCounter counter);

// FadeSpan, writing into a buffer of at least SpanMarkupLength bytes; returns the end.
char* WriteSpan(char* out, TextView slice, Rgb start, Rgb end, bool wavy, WaveCounter& counter);

}  // namespace detail
}  // namespace hue

#pragma once

#include "fade/text.h"

namespace hue {

// The columns a terminal gives the code point: 0 for combining marks, 2 for wide characters.
int DisplayWidth(char32_t c);

// The columns a terminal gives a group of code points drawn as one character: its widest code
// point (a joined emoji or a letter with its marks), and two for a flag, a pair of regional
// indicators, though each indicator alone is one. A control character counts as its caret form.
int GroupColumns(TextView group);

// The blank that stands for a group on the rows of a wavy line it is not on: a tab for a tab, which
// reaches the same tab stop because every row is alike up to it, and otherwise a space for every
// column the group takes.
struct Blank {
    char character;
    int count;
};
Blank BlankFor(TextView group);

}  // namespace hue

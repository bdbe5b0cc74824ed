#pragma once

#include <cstddef>
#include <string_view>

namespace hue {

// Writes the character of the character reference at `at` (an '&') of HTML text at `out`, moving
// it on, and returns where the text goes on: the named references a writer of a fragment uses (&amp; &lt;
// &gt; &quot; &apos; &nbsp;) and numeric ones (&#NNN; &#xHH;). Anything else, a lone '&' included, is text,
// as a browser shows it: then only the '&' is written. A character is never longer than its reference.
std::size_t ReadCharacterReference(std::string_view html, std::size_t at, char*& out);

}  // namespace hue

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hue {

// Appends the character of the character reference at `at` (an '&') of HTML text to `text` and
// returns where the text goes on: the named references a writer of a fragment uses (&amp; &lt; &gt;
// &quot; &apos; &nbsp;) and numeric ones (&#NNN; &#xHH;). Anything else, a lone '&' included, is
// text, as a browser shows it: then only the '&' is appended.
std::size_t AppendCharacterReference(std::string_view html, std::size_t at, std::string& text);

}  // namespace hue

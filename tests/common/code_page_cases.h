#pragma once

#include <string>
#include <vector>

namespace hue::test {

// Text as the user typed it (UTF-8) and the bytes the chat client must get in Windows-1252: what
// the code page has goes as its bytes, never as a best-fit look-alike; everything else goes as
// numeric character references, one per code point; an "&" the user typed is not escaped. The
// bridge's own conversion is checked against it natively, and the real one under Wine.
struct CodePageCase {
    std::string name, utf8, windows1252;
};

inline const std::vector<CodePageCase>& CodePageCases() {
    static const std::vector<CodePageCase> cases = {
        {"Greek", "\xCE\xA9\xCF\x80", "&#937;&#960;"},
        {"Cyrillic", "\xD0\x96\xD0\xB6", "&#1046;&#1078;"},
        {"CJK", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "&#26085;&#26412;&#35486;"},
        {"emoji outside the BMP",
         "A\xF0\x9F\x98\x80"
         "B",
         "A&#128512;B"},
        {"combining acute", "e\xCC\x81", "e&#769;"},
        {"precomposed", "\xC3\xA9", "\xE9"},
        {"byte order mark", "\xEF\xBB\xBFx", "&#65279;x"},
        {"no best fit for the ohm sign", "\xE2\x84\xA6", "&#8486;"},
        {"ampersand and a typed reference", "Tom & Jerry &#937;", "Tom & Jerry &#937;"},
        {"Windows-1252's own", "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\xA2 \xC5\x93", "caf\xE9 \x80 \x95 \x9C"},
    };
    return cases;
}

}  // namespace hue::test

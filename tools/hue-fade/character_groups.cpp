#include "tools/hue-fade/character_groups.h"

#include <utf8proc.h>

namespace hue {

void FindGraphemeClusters(TextView text, std::vector<std::size_t>& ends) {
    ends.clear();
    // The stateful break test follows emoji sequences and pairs of regional indicators across
    // several code points.
    utf8proc_int32_t state = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                             static_cast<utf8proc_int32_t>(text[i]), &state)) {
            ends.push_back(i);
        }
    }
    if (!text.empty()) ends.push_back(text.size());
}

int DisplayWidth(char32_t c) { return utf8proc_charwidth(static_cast<utf8proc_int32_t>(c)); }

}  // namespace hue

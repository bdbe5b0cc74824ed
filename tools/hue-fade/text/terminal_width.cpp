#include "tools/hue-fade/text/terminal_width.h"

#include <utf8proc.h>

#include <algorithm>

#include "tools/hue-fade/bytes/visible_controls.h"

namespace hue {
namespace {

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

}  // namespace

int DisplayWidth(char32_t c) { return utf8proc_charwidth(static_cast<utf8proc_int32_t>(c)); }

int GroupColumns(TextView group) {
    if (group.size() == 2 && IsRegionalIndicator(group[0]) && IsRegionalIndicator(group[1])) return 2;
    int columns = 0;
    for (const char32_t c : group) {
        columns = std::max(columns, IsShownAsCaret(c) ? CaretFormLength(c) : DisplayWidth(c));
    }
    return columns;
}

Blank BlankFor(TextView group) {
    if (group == U"\t") return {'\t', 1};
    return {' ', GroupColumns(group)};
}

}  // namespace hue

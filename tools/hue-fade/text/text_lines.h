#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hue {

// A byte order mark, which a few editors put before a file's first line: no part of its text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline std::string_view WithoutByteOrderMark(std::string_view firstLine) {
    if (firstLine.starts_with(kByteOrderMark)) firstLine.remove_prefix(kByteOrderMark.size());
    return firstLine;
}

// Calls `take(line, where)` for every line of a text given whole (hue-fade's TEXT, the page's text
// box), as the filter reads its input: "\n" or "\r\n" ends a line, the last needs no ending (and
// none follows one that has it), and a byte order mark before the first is dropped. `where` names the
// line in messages: "TEXT" for a text of one line, else "line N of TEXT". Returns whether `take`
// returned true for every line.
template <class TakeLineFn>
bool ForEachTextLine(std::string_view text, TakeLineFn&& take) {
    bool allTaken = true;
    for (std::size_t number = 1;; ++number) {
        const std::size_t newline = text.find('\n');
        const bool last = newline == std::string_view::npos || newline + 1 == text.size();
        std::string_view line = text.substr(0, newline);
        // A carriage return ends a line only before its newline.
        if (newline != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        if (number == 1) line = WithoutByteOrderMark(line);
        const bool only = number == 1 && last;
        allTaken = take(line, only ? std::string("TEXT") : "line " + std::to_string(number) + " of TEXT") &&
                   allTaken;
        if (last) return allTaken;
        text.remove_prefix(newline + 1);
    }
}

}  // namespace hue

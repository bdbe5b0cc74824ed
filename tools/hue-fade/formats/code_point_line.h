#pragma once

#include <string_view>

#include "fade/utf8.h"
#include "tools/hue-fade/bytes/plain_lines.h"
#include "tools/hue-fade/bytes/run_bytes.h"
#include "tools/hue-fade/formats/line_layout.h"
#include "tools/hue-fade/ramp/length_cache.h"

namespace hue {

// The line of valid UTF-8 by `write(entry)` with the entry of its number of code points; false,
// with nothing written, for a line that is not valid UTF-8. Out of line: the short lines of ASCII
// that come before it then keep a small frame.
template <class Entry, class MakeFn, class WriteFn>
[[gnu::noinline]] bool WriteValidCodePointLine(std::string_view bytes, LengthCache<Entry>& cache,
                                               MakeFn& make, WriteFn& write) {
    if (!IsValidUtf8(bytes)) return false;
    write(cache.For(CountCodePoints(bytes), make));
    return true;
}

// Writes a line of bytes whose every code point is a group with what its length keeps in `cache`,
// made by `make` where it is not kept yet: a short line by `writeLaidOut(entry)` when that takes it
// (ASCII with nothing to escape), any other line of valid UTF-8 by `write(entry)` with the entry of
// its number of code points. False, with nothing written, for a line that is not valid UTF-8.
// (A long line's bytes may be more than its code points, whose entry is kept in the same place.)
template <class Entry, class MakeFn, class LaidOutFn, class WriteFn>
bool WriteCodePointLine(std::string_view bytes, LengthCache<Entry>& cache, MakeFn&& make,
                        LaidOutFn&& writeLaidOut, WriteFn&& write) {
    if (LengthCache<Entry>::IsKept(bytes.size()) && writeLaidOut(cache.For(bytes.size(), make))) return true;
    return WriteValidCodePointLine(bytes, cache, make, write);
}

// Writes the whole lines at the start of `lines` that are short, ASCII and none of `escaped`, each as
// `prefix` and the layout that `cache` keeps for its length (its entry's `laidOut`, made by `make`
// where it is not kept yet); stops before the first other line. For a writer of lines whose every
// code point is a group.
template <class Entry, class MakeFn>
LinesTaken WriteLaidOutLines(std::string_view lines, LengthCache<Entry>& cache, MakeFn&& make,
                             std::string_view prefix, const EscapedAscii& escaped, OutputBuffer& output) {
    return TakePlainLines(lines, escaped, LengthCache<Entry>::kKeptLengths, [&](std::string_view line) {
        const LineLayout& layout = cache.For(line.size(), make).laidOut;
        if (layout.Characters() != line.size()) return false;
        WriteLaidOut(output, prefix, line, layout);
        return true;
    });
}

}  // namespace hue

#pragma once

#include <string_view>

#include "fade/utf8.h"
#include "tools/hue-fade/bytes/run_bytes.h"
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

}  // namespace hue

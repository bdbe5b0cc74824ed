#pragma once

#include <cstddef>
#include <span>

namespace hue {

// How a fade shares a text out among its slices, slice k fading from colour k to colour k + 1: the
// characters are dealt out one at a time to slices 1, 2, ... in turn, so the slices' lengths differ
// by at most one and the longer ones come first. Writes the length of each of `lengths.size()`
// slices (one or more) of a text of `length` characters. An empty text still ends its first pass
// having dealt one (non-existent) character to slice 1.
void DealIntoSlices(std::size_t length, std::span<std::size_t> lengths);

// Calls `visit(k, start, count)` for each non-empty slice k, in order, of a text of `length`
// characters dealt into `lengths` by DealIntoSlices. An empty slice is not visited, so it writes
// nothing and leaves a wave counter alone.
template <class Visit>
void ForEachSlice(std::size_t length, std::span<const std::size_t> lengths, Visit&& visit) {
    if (length == 0) return;  // the one character dealt does not exist
    std::size_t start = 0;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        if (lengths[k] > 0) visit(k, start, lengths[k]);
        start += lengths[k];
    }
}

}  // namespace hue

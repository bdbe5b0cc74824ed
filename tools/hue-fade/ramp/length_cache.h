#pragma once

#include <cstddef>
#include <vector>

namespace hue {

// What a writer works out from a line's number of groups alone (its colours and their markup), kept
// for every length up to kKeptLengths, and for the last longer length until a line of another length
// comes. A chat log or a file of short lines then costs one lookup per line.
template <class Entry>
class LengthCache {
  public:
    static constexpr std::size_t kKeptLengths = 256;
    static constexpr bool IsKept(std::size_t length) { return length <= kKeptLengths; }

    // The entry of `length`, made by `make(length, entry)` when it is not kept yet. An entry is
    // reused: `make` finds what it made for another length and replaces it. The caller may add to
    // it what it works out later for the same length.
    template <class MakeFn>
    Entry& For(std::size_t length, MakeFn&& make) {
        Slot& slot = IsKept(length) ? short_[length] : long_;
        if (!slot.made || slot.length != length) {
            make(length, slot.entry);
            slot.made = true;
            slot.length = length;
        }
        return slot.entry;
    }

  private:
    struct Slot {
        bool made = false;
        std::size_t length = 0;
        Entry entry;
    };
    std::vector<Slot> short_ = std::vector<Slot>(kKeptLengths + 1);
    Slot long_;
};

}  // namespace hue

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "tools/hue-fade/bytes/run_bytes.h"
#include "tools/hue-fade/text/character_groups.h"

namespace hue {

// Markup kept whole, so it is copied in a few stores of fixed size rather than by its length.
template <std::size_t N>
struct KeptMarkup {
    char text[N];
    std::uint32_t length;
};

// The markup a format writes before a group of a short line (its colour tag or escape, or nothing
// where the colour stays), copied in two stores.
using GroupOpening = KeptMarkup<28>;

// A line keeps an opening for every group, rather than its runs, where its runs are on average no
// longer than `averageRun` groups, which the writer's cost of starting a run against copying an empty
// opening decides. Up to this many groups, half a megabyte of openings.
inline constexpr std::size_t kMostGroupOpenings = 1 << 14;
constexpr bool KeepsGroupOpenings(std::size_t groups, std::size_t runs, double averageRun) {
    return groups <= kMostGroupOpenings &&
           static_cast<double>(groups) <= averageRun * static_cast<double>(runs);
}

// The openings of a line of `groups` groups in `runs`, each of which has its `end`: the first group
// of run k opens with `openingOf(k)`, the others with nothing.
template <class Run, class OpeningFn>
void OpenRuns(std::size_t groups, const std::vector<Run>& runs, OpeningFn&& openingOf,
              std::vector<GroupOpening>& openings) {
    openings.assign(groups, GroupOpening{});
    std::size_t start = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        openings[start] = openingOf(k);
        start = runs[k].end;
    }
}

// The line's groups, each after its opening, its code points written by `putCharacter`. Each opening
// is copied whole, so there must be room for a whole GroupOpening beyond what is written; what
// follows an opening is written over.
template <class PutCharacterFn>
char* PutOpeningsLine(char* out, const GroupedLine& line, const GroupOpening* openings,
                      PutCharacterFn putCharacter) {
    const char32_t* const text = line.text.data();
    if (line.GroupsAreCodePoints()) {
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            std::memcpy(out, &openings[i], sizeof(GroupOpening));
            out += openings[i].length;
            out = putCharacter(out, text[i]);
        }
        return out;
    }
    std::size_t start = 0;
    for (std::size_t group = 0; group < line.groupEnds.size(); ++group) {
        std::memcpy(out, &openings[group], sizeof(GroupOpening));
        out += openings[group].length;
        for (; start < line.groupEnds[group]; ++start) out = putCharacter(out, text[start]);
    }
    return out;
}

// The same for a line of valid UTF-8 whose every code point is a group, from its bytes: an ASCII
// character through `putCharacter`, any other as its bytes. There must be room for a whole
// GroupOpening beyond what is written, and four bytes for every character.
template <class PutCharacterFn>
char* PutOpeningsLine(char* out, std::string_view bytes, const GroupOpening* openings,
                      PutCharacterFn putCharacter) {
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    for (; in != end; ++openings) {
        std::memcpy(out, openings, sizeof(GroupOpening));
        out = PutUtf8Character(out + openings->length, in, end, putCharacter);
    }
    return out;
}

}  // namespace hue

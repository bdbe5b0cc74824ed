#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/bytes/output_buffer.h"
#include "tools/hue-fade/bytes/put.h"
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

// A short line's markup laid out once, with a byte's room for each of its characters: a line of
// one-byte characters is then this copied whole and its bytes put in their places, rather than its
// markup and its characters a piece at a time.
struct LineLayout {
    std::string markup;
    std::vector<std::uint32_t> places;  // of each character in the markup

    void Clear() {
        markup.clear();
        places.clear();
    }
    void AddMarkup(std::string_view text) { markup.append(text); }
    void AddCharacters(std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            places.push_back(static_cast<std::uint32_t>(markup.size()));
            markup.push_back('\0');
        }
    }
    // Each opening followed by its group's character.
    void LayOut(std::span<const GroupOpening> openings) {
        Clear();
        for (const GroupOpening& opening : openings) {
            AddMarkup(std::string_view(opening.text, opening.length));
            AddCharacters(1);
        }
    }
};

// The line of `bytes`, each of them one group of ASCII, as `layout` with them put in, when the format
// writes them as they are: none of `escaped`, which a format with no escapes fills with NUL, so a NUL
// goes the slow way too. Null otherwise, or when the layout is of another length.
inline char* PutLaidOutBytes(char* out, std::string_view bytes, const LineLayout& layout,
                             const EscapedAscii& escaped) {
    if (bytes.size() != layout.places.size() || HoldsAnyOf(bytes, escaped)) return nullptr;
    std::memcpy(out, layout.markup.data(), layout.markup.size());
    // Through locals: a store through `out` could otherwise change the layout, as far as the
    // compiler knows, and each place would be read anew from the vector.
    const std::uint32_t* const places = layout.places.data();
    const char* const in = bytes.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) out[places[i]] = in[i];
    return out + layout.markup.size();
}

// Writes `prefix`, the line of `bytes` laid out as PutLaidOutBytes puts it, and a newline; false, with
// nothing written, when the line cannot be laid out so.
inline bool WriteLaidOutLine(OutputBuffer& output, std::string_view prefix, std::string_view bytes,
                             const LineLayout& layout, const EscapedAscii& escaped) {
    char* out = output.Reserve(prefix.size() + layout.markup.size() + 1);
    out = PutLaidOutBytes(Put(out, prefix), bytes, layout, escaped);
    if (!out) return false;
    *out++ = '\n';
    output.Commit(out);
    return true;
}

}  // namespace hue

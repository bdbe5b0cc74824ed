#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "fade/colour.h"
#include "fade/span_fade.h"
#include "fade/text.h"
#include "tools/hue-fade/command_line.h"
#include "tools/hue-fade/hex_digits.h"
#include "tools/hue-fade/output.h"
#include "tools/hue-fade/terminal_colours.h"

namespace hue {

// Neighbouring groups of one colour, which the Minecraft forms and the terminal write as one run.
struct ColourRun {
    std::uint64_t hexDigits;  // HexDigits of the run's colour, for the formats that write it in hex
    std::size_t end;          // the group after its last
    ColourValue colour;       // as in FadedLine::colours
};

// The markup a format writes before a group that changes the colour, whole, so it is copied in two
// stores.
struct GroupOpening {
    char text[28];
    std::uint32_t length;
};

// The text of a line of one code point per group with its kept openings: the opening, then the
// character through `putCharacter`, for every group. Each opening is copied whole, so there must be
// room for a whole GroupOpening beyond what is written; what follows an opening is written over.
template <class PutCharacterFn>
char* PutKeptOpeningsLine(char* out, TextView text, const GroupOpening* openings,
                          PutCharacterFn putCharacter) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::memcpy(out, &openings[i], sizeof(GroupOpening));
        out += openings[i].length;
        out = putCharacter(out, text[i]);
    }
    return out;
}

// One line cut into its colour groups, with the colour the fade engine gave each group.
struct FadedLine {
    TextView text;
    // The end of every group in `text`; none when every code point is a group of its own.
    std::span<const std::size_t> groupEnds;
    // One per group: the colour the chat shows; for the terminal at a palette depth, its code
    // (ToTerminalCodes). Empty for a long line that is written from its runs alone.
    std::span<const ColourValue> colours;
    // The HexDigits of every group's colour, for the formats that write it in hex but the chat's;
    // may be empty, and then HexDigitsOf works them out.
    std::span<const std::uint64_t> hexDigits;
    // Its runs of one colour, for the formats that write runs in hex, and for a long line in the
    // terminal's colours.
    std::span<const ColourRun> runs;
    // For the chat, the terminal's form, MiniMessage and legacy codes, the markup before every group
    // of a line of one code point per group: the chat's tags, or the others' opening, empty where the
    // group keeps the colour of the one before. May be empty, and then it is written from the colours.
    std::span<const GroupOpening> openings;
    bool wavy = false;
    TextStyle style = TextStyle::None;

    bool GroupsAreCodePoints() const { return groupEnds.empty(); }
    std::size_t GroupCount() const { return GroupsAreCodePoints() ? text.size() : groupEnds.size(); }
    TextView Group(std::size_t group) const {
        if (GroupsAreCodePoints()) return text.substr(group, 1);
        const std::size_t start = group == 0 ? 0 : groupEnds[group - 1];
        return text.substr(start, groupEnds[group] - start);
    }
    std::uint64_t HexDigitsOf(std::size_t group) const {
        return hexDigits.empty() ? HexDigits(colours[group]) : hexDigits[group];
    }
    // The wave tag's counter of the group, as the chat markup counts it; 0 without the wave.
    WaveCounter Wave(std::size_t group) const { return wavy ? WaveCounterAt(group + 1) : 0; }
};

// Raised (+1), on the line (0) or lowered (-1): the place the wave tag of `wave` gives a character.
constexpr int RaiseOf(WaveCounter wave) { return wave == 1 ? 1 : wave == 3 ? -1 : 0; }

// Writes the line in the format, followed by a newline; the terminal's form in `terminal`'s colours.
void WriteFadedLine(OutputFormat format, const TerminalColours& terminal, const FadedLine& line,
                    Output& output);

// The terminal's form (ansi): colour escapes at the depth, or none; a wavy line takes three rows.
void WriteTerminalLine(const FadedLine& line, const TerminalColours& terminal, Output& output);

// The escape the terminal's form writes for a group of the colour, or at a palette depth the code, in
// the style.
GroupOpening TerminalEscapeOf(TextStyle style, TerminalDepth depth, ColourValue code);

// The chat's tags in front of a group of the colour with the wave's counter.
GroupOpening ChatOpeningOf(ColourValue colour, WaveCounter wave);

// What MiniMessage or the legacy codes write before a run of the colour in the style.
GroupOpening MinecraftOpeningOf(OutputFormat format, TextStyle style, ColourValue colour);

}  // namespace hue

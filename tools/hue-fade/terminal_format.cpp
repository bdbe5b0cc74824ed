// The terminal's form of a faded line (--format ansi, --preview).
#include <algorithm>
#include <cstring>

#include "tools/hue-fade/character_groups.h"
#include "tools/hue-fade/faded_line.h"
#include "tools/hue-fade/style_forms.h"
#include "tools/hue-fade/visible_controls.h"

namespace hue {
namespace {

constexpr std::string_view kReset = "\x1b[0m";
// "ESC[0", a style attribute, ";38;2;R;G;B" and "m".
constexpr std::size_t kColourEscapeMaxLength = 4 + 2 + 6 + 3 * 4 + 1;

struct Decimal {
    char digits[3] = {};
    std::size_t length = 0;
};

struct DecimalTable {
    Decimal numbers[256];
    constexpr DecimalTable() : numbers() {
        for (int n = 0; n < 256; ++n) {
            Decimal& d = numbers[n];
            if (n >= 100) d.digits[d.length++] = static_cast<char>('0' + n / 100);
            if (n >= 10) d.digits[d.length++] = static_cast<char>('0' + n / 10 % 10);
            d.digits[d.length++] = static_cast<char>('0' + n % 10);
        }
    }
};
constexpr DecimalTable kDecimal;

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* PutComponent(char* out, int component) {
    const Decimal& d = kDecimal.numbers[component & 0xFF];
    std::memcpy(out, d.digits, 3);
    return out + d.length;
}

char* PutColourEscape(char* out, std::string_view styleAttribute, Rgb colour) {
    out = Put(out, "\x1b[0");
    out = Put(out, styleAttribute);
    out = Put(out, ";38;2;");
    out = PutComponent(out, colour.red);
    *out++ = ';';
    out = PutComponent(out, colour.green);
    *out++ = ';';
    out = PutComponent(out, colour.blue);
    *out++ = 'm';
    return out;
}

char* PutVisible(char* out, char32_t c) {
    if (IsShownAsCaret(c)) return WriteCaretForm(out, c);
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
        return out;
    }
    return WriteUtf8(out, c);
}

// The blank that stands for a group on the rows it is not on: a tab for a tab, which reaches the
// same tab stop because every row is alike up to it, and otherwise as many spaces as the group
// takes columns (its widest code point: a joined emoji or a letter with marks is drawn as one).
char* PutBlankFor(char* out, TextView group) {
    if (group == U"\t") {
        *out++ = '\t';
        return out;
    }
    int columns = 0;
    for (const char32_t c : group) {
        columns = std::max(columns, IsShownAsCaret(c) ? (c >= 0x80 ? 4 : 2) : DisplayWidth(c));
    }
    std::memset(out, ' ', static_cast<std::size_t>(columns));
    return out + columns;
}

}  // namespace

void WriteTerminalLine(const FadedLine& line, Output& output) {
    const std::string_view styleAttribute = FormOf(line.style).sgr;
    // Underline and strike would also mark the blanks between the characters of a row.
    const bool styleMarksBlanks = line.style == TextStyle::Underline || line.style == TextStyle::Strike;
    const std::size_t groups = line.groupEnds.size();
    // A wavy line is drawn on three rows, raised, on the line and lowered, so the bob shows.
    const int rows = line.wavy ? 3 : 1;
    for (int row = 0; row < rows; ++row) {
        char* out = output.Reserve(groups * (kColourEscapeMaxLength + kReset.size() + kCaretFormMaxLength) +
                                   line.text.size() * kCaretFormMaxLength + kReset.size() + 1);
        bool coloured = false;
        Rgb current{};
        std::size_t blanksFrom = 0;  // the groups before this one have been written or blanked
        for (std::size_t group = 0; group < groups; ++group) {
            if (line.wavy && RaiseOf(line.Wave(group)) != 1 - row) continue;
            if (blanksFrom < group) {
                if (coloured && styleMarksBlanks) {
                    out = Put(out, kReset);
                    coloured = false;
                }
                for (; blanksFrom < group; ++blanksFrom) out = PutBlankFor(out, line.Group(blanksFrom));
            }
            const Rgb colour = line.colours[group];
            if (!coloured || colour != current) {
                out = PutColourEscape(out, styleAttribute, colour);
                coloured = true;
                current = colour;
            }
            for (const char32_t c : line.Group(group)) out = PutVisible(out, c);
            blanksFrom = group + 1;
        }
        // Blanks after the last character of a row are left out.
        if (coloured) out = Put(out, kReset);
        *out++ = '\n';
        output.Commit(out);
    }
}

}  // namespace hue

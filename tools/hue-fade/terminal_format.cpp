// The terminal's form of a faded line (--format ansi, --preview).
#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "tools/hue-fade/character_groups.h"
#include "tools/hue-fade/faded_line.h"
#include "tools/hue-fade/plain_ascii.h"
#include "tools/hue-fade/style_forms.h"
#include "tools/hue-fade/visible_controls.h"

namespace hue {
namespace {

constexpr std::string_view kReset = "\x1b[0m";
// "ESC[0", a style attribute, ";38;2;R;G;B" and "m".
constexpr std::size_t kColourEscapeMaxLength = 3 + 2 + 6 + 3 * 4;

// A component in decimal and the ';' after it, padded to four bytes so it is copied in one store.
struct ComponentText {
    char text[4] = {};
    std::size_t length = 0;  // with the ';'
};

struct ComponentTable {
    ComponentText components[256];
    constexpr ComponentTable() {
        for (int n = 0; n < 256; ++n) {
            ComponentText& c = components[n];
            if (n >= 100) c.text[c.length++] = static_cast<char>('0' + n / 100);
            if (n >= 10) c.text[c.length++] = static_cast<char>('0' + n / 10 % 10);
            c.text[c.length++] = static_cast<char>('0' + n % 10);
            c.text[c.length++] = ';';
        }
    }
};
constexpr ComponentTable kComponents;

char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// The start of every colour escape of a line, "ESC[0", the style's attribute and the colour's
// introducer (";38;2;" for 24 bits, ";38;5;" for the 256-colour palette, ";" for the 16 colours),
// kept in 16 bytes so it is copied in one store; then one number or, at 24 bits, three.
struct EscapeStart {
    char text[16] = {};
    std::size_t length = 0;
    int numbers = 3;

    EscapeStart(std::string_view styleAttribute, TerminalDepth depth) {
        const std::string_view introducer = depth == TerminalDepth::TrueColour   ? ";38;2;"
                                            : depth == TerminalDepth::Palette256 ? ";38;5;"
                                                                                 : ";";
        numbers = depth == TerminalDepth::TrueColour ? 3 : 1;
        for (const std::string_view part : {std::string_view("\x1b[0"), styleAttribute, introducer}) {
            std::memcpy(text + length, part.data(), part.size());
            length += part.size();
        }
    }
};

// Writes the colour escape of a colour, or of a palette entry or code (ToTerminalCodes); needs
// kColourEscapeMaxLength + 16 bytes of room.
char* PutColourEscape(char* out, const EscapeStart& start, ColourValue code) {
    std::memcpy(out, start.text, sizeof start.text);
    out += start.length;
    for (int n = 0; n < start.numbers; ++n) {
        const ComponentText& c = kComponents.components[(code >> (8 * n)) & 0xFF];
        std::memcpy(out, c.text, 4);
        out += c.length;
    }
    out[-1] = 'm';
    return out;
}

bool IsPrintableAscii(char32_t c) { return c - 0x20 < 0x7F - 0x20; }

char* PutVisible(char* out, char32_t c) {
    if (IsPrintableAscii(c)) {
        *out++ = static_cast<char>(c);
        return out;
    }
    if (IsShownAsCaret(c)) return WriteCaretForm(out, c);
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

// Copies the characters from `i` on, sixteen or four at a time, while they keep the colour `current`
// and are printable ASCII; returns how many it copied. In a long line a colour lasts for dozens of
// characters, and checking and copying many at once keeps the preview within reach of a plain copy.
std::size_t CopyPlainRun(const char32_t* text, const ColourValue* colours, std::size_t i, std::size_t length,
                         ColourValue current, char*& out) {
    const std::size_t start = i;
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi32(static_cast<int>(current));
    for (; length - i >= 16; i += 16) {
        const __m128i bytes = SixteenAsBytes(text + i);
        const auto* colour = reinterpret_cast<const __m128i*>(colours + i);
        // The four masks of equal colours, all ones or zeros, packed to one byte each.
        const __m128i sameFirst = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(colour), same),
                                                  _mm_cmpeq_epi32(_mm_loadu_si128(colour + 1), same));
        const __m128i sameSecond = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(colour + 2), same),
                                                   _mm_cmpeq_epi32(_mm_loadu_si128(colour + 3), same));
        const __m128i plain = _mm_and_si128(_mm_packs_epi16(sameFirst, sameSecond), PrintableAscii(bytes));
        // All sixteen are stored, as there is room for more than that; what follows the plain ones
        // is written over.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(plain));
        if (mask != 0xFFFF) {
            const auto plainCount = static_cast<std::size_t>(std::countr_one(mask));
            out += plainCount;
            return i + plainCount - start;
        }
        out += 16;
    }
    const __m128i belowPrintable = _mm_set1_epi32(0x1F);
    const __m128i delete_ = _mm_set1_epi32(0x7F);
    for (; length - i >= 4; i += 4) {
        const __m128i characters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        __m128i plain = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + i)), same);
        // Code points stay below 2^31, so the signed comparisons hold.
        plain = _mm_and_si128(plain, _mm_cmpgt_epi32(characters, belowPrintable));
        plain = _mm_and_si128(plain, _mm_cmplt_epi32(characters, delete_));
        if (_mm_movemask_epi8(plain) != 0xFFFF) break;
        const __m128i words = _mm_packs_epi32(characters, characters);
        const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
        std::memcpy(out, &bytes, 4);
        out += 4;
    }
#else
    (void)text, (void)colours, (void)length, (void)current, (void)out;
#endif
    return i - start;
}

// The text alone, for a terminal that gets no colour: control characters still in caret form.
void WritePlainLine(const FadedLine& line, Output& output) {
    char* out = output.Reserve(line.text.size() * kCaretFormMaxLength + 1);
    for (const char32_t c : line.text) out = PutVisible(out, c);
    *out++ = '\n';
    output.Commit(out);
}

// Printable ASCII, nearly every character, without a call.
char* PutVisibleInline(char* out, char32_t c) {
    if (!IsPrintableAscii(c)) return PutVisible(out, c);
    *out++ = static_cast<char>(c);
    return out;
}

// A flat line of one code point per group, the usual case, in one tight pass.
void WriteFlatLine(const FadedLine& line, const TerminalColours& terminal, Output& output) {
    char* out = output.Reserve(line.text.size() * (kColourEscapeMaxLength + 16 + kCaretFormMaxLength) +
                               kReset.size() + 1);
    // Plain pointers: the writes through `out` could alias anything reached through `line`.
    const char32_t* const text = line.text.data();
    const ColourValue* const colours = line.colours.data();
    const std::size_t length = line.text.size();
    if (!line.openings.empty()) {
        out = PutKeptOpeningsLine(out, line.text, line.openings.data(), PutVisibleInline);
        if (length > 0) out = Put(out, kReset);
    } else if (line.colours.empty() && length > 0) {
        // A long line given by its runs: an escape and the run's text for each.
        const EscapeStart escapeStart(FormOf(line.style).sgr, terminal.depth);
        std::size_t start = 0;
        for (const ColourRun& run : line.runs) {
            out = PutColourEscape(out, escapeStart, run.colour);
            out = PutRunText(out, TextView(text + start, run.end - start), 0, 0, PutVisibleInline);
            start = run.end;
        }
        out = Put(out, kReset);
    } else if (length > 0) {
        const EscapeStart escapeStart(FormOf(line.style).sgr, terminal.depth);
        ColourValue current = colours[0];
        out = PutColourEscape(out, escapeStart, current);
        std::size_t i = 0;
        while (i < length) {
            const bool newColour = colours[i] != current;
            if (newColour) {
                current = colours[i];
                out = PutColourEscape(out, escapeStart, current);
            }
            out = PutVisibleInline(out, text[i]);
            ++i;
            // A character that kept the colour hints at a long run; in a fast gradient it does not
            // pay to look.
            if (!newColour) i += CopyPlainRun(text, colours, i, length, current, out);
        }
        out = Put(out, kReset);
    }
    *out++ = '\n';
    output.Commit(out);
}

}  // namespace

GroupOpening TerminalEscapeOf(TextStyle style, TerminalDepth depth, ColourValue code) {
    char text[kColourEscapeMaxLength + 16];
    const char* const end = PutColourEscape(text, EscapeStart(FormOf(style).sgr, depth), code);
    GroupOpening escape{};
    escape.length = static_cast<std::uint32_t>(end - text);
    std::memcpy(escape.text, text, escape.length);
    return escape;
}

void WriteTerminalLine(const FadedLine& line, const TerminalColours& terminal, Output& output) {
    if (!line.wavy && !terminal.coloured) return WritePlainLine(line, output);
    if (!line.wavy && line.GroupsAreCodePoints()) return WriteFlatLine(line, terminal, output);
    const EscapeStart escapeStart(FormOf(line.style).sgr, terminal.depth);

    // Underline and strike would also mark the blanks between the characters of a row.
    const bool styleMarksBlanks = line.style == TextStyle::Underline || line.style == TextStyle::Strike;
    const std::size_t groups = line.GroupCount();
    // A wavy line is drawn on three rows, raised, on the line and lowered, so the bob shows.
    const int rows = line.wavy ? 3 : 1;
    for (int row = 0; row < rows; ++row) {
        char* out =
            output.Reserve(groups * (kColourEscapeMaxLength + 16 + kReset.size() + kCaretFormMaxLength) +
                           line.text.size() * kCaretFormMaxLength + kReset.size() + 1);
        bool coloured = false;
        ColourValue current = 0;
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
            const ColourValue colour = line.colours[group];
            if (terminal.coloured && (!coloured || colour != current)) {
                out = PutColourEscape(out, escapeStart, colour);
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

// Legacy &#RRGGBB codes and Bukkit's &x&r&r&g&g&b&b codes read back: every colour and style code
// left out.
//
// The codes have no escape. A game reads a text's own '&' or '§' before a code character as a code
// too, and so does this: such a text does not come back as it was written.
#include "tools/hue-fade/formats/code_characters.h"
#include "tools/hue-fade/reading/format_readings.h"
#include "tools/hue-fade/reading/run_layouts.h"
#include "tools/hue-fade/reading/short_runs.h"

namespace hue {
namespace {

// The game's section sign and the '&' that plugins turn into it, whichever --code-char wrote.

// The length of the code character at `at`, or 0.
std::size_t CodeCharacterAt(std::string_view line, std::size_t at) {
    for (const std::string_view code : kCodeCharacters) {
        if (HoldsAt(line, at, code)) return code.size();
    }
    return 0;
}

// The colours 0 to f, the styles k (obfuscated) to o (italic), and r (reset), in either case.
bool IsCode(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'k' && c <= 'o') || c == 'r';
}

bool IsHexDigit(char c) { return kHexDigitBytes.isDigit[static_cast<unsigned char>(c)]; }

enum class CodeForm { Legacy, Bukkit };

// The length of the code at `at`, or 0 when none is there. For Bukkit, `cutColour` is set when an
// "&x" is not followed by its six digits.
std::size_t CodeLength(std::string_view line, std::size_t at, CodeForm form, bool& cutColour) {
    const std::size_t code = CodeCharacterAt(line, at);
    if (code == 0 || at + code >= line.size()) return 0;
    const std::size_t after = at + code;
    if (form == CodeForm::Legacy && line[after] == '#') {
        return line.size() - after >= 7 && SixHexDigitsAt(line, after + 1) ? code + 7 : 0;
    }
    if (form == CodeForm::Bukkit && (line[after] == 'x' || line[after] == 'X')) {
        // Six digits, each after its own code character.
        std::size_t i = after + 1;
        for (int digit = 0; digit < 6; ++digit) {
            const std::size_t next = CodeCharacterAt(line, i);
            if (next == 0 || i + next >= line.size() || !IsHexDigit(line[i + next])) {
                cutColour = true;
                return 0;
            }
            i += next + 1;
        }
        return i - at;
    }
    return IsCode(line[after]) ? code + 1 : 0;
}

char* ReadCodes(std::string_view line, char* out, CodeForm form) {
    std::size_t at = 0;
    bool cutColour = false;
    while (true) {
        if (form == CodeForm::Legacy) at = ReadWholeRuns<kLegacyRun>(line, at, out);
        if (at == line.size()) break;
        if (const std::size_t length = CodeLength(line, at, form, cutColour)) {
            at += length;
            continue;
        }
        if (cutColour) return nullptr;
        // A code character that starts no code, and the text up to the next one.
        const std::size_t plain = CopyUntilStop(line, at + 1, out + 1, kCodeStops) + 1;
        *out = line[at];
        out += plain;
        at += plain;
    }
    return out;
}

}  // namespace

// Every line of UTF-8 is valid: a code character before anything but a code is text.
char* ReadLegacyLine(std::string_view line, char* out) { return ReadCodes(line, out, CodeForm::Legacy); }

// Not valid: an "&x" whose six digits do not all follow, each after its own code character (a
// colour cut short).
char* ReadBukkitLine(std::string_view line, char* out) { return ReadCodes(line, out, CodeForm::Bukkit); }

}  // namespace hue

// Legacy &#RRGGBB codes and Bukkit's &x&r&r&g&g&b&b codes read back: every colour and style code
// left out.
//
// The codes have no escape. A game reads a text's own '&' or '§' before a code character as a code
// too, and so does this: such a text does not come back as it was written.
#include "fade/hex.h"
#include "tools/hue-fade/formats/code_characters.h"
#include "tools/hue-fade/reading/format_readings.h"

namespace hue {
namespace {

// The game's section sign and the '&' that plugins turn into it, whichever --code-char wrote.

// The length of the code character at `at`, or 0.
std::size_t CodeCharacterAt(std::string_view line, std::size_t at) {
    for (const std::string_view code : kCodeCharacters) {
        if (line.substr(at).starts_with(code)) return code.size();
    }
    return 0;
}

// The colours 0 to f, the styles k (obfuscated) to o (italic), and r (reset), in either case.
bool IsCode(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'k' && c <= 'o') || c == 'r';
}

bool IsHexDigit(char c) { return HexDigitValue(c) >= 0; }

enum class CodeForm { Legacy, Bukkit };

// The length of the code at `at`, or 0 when none is there. For Bukkit, `cutColour` is set when an
// "&x" is not followed by its six digits.
std::size_t CodeLength(std::string_view line, std::size_t at, CodeForm form, bool& cutColour) {
    const std::size_t code = CodeCharacterAt(line, at);
    if (code == 0 || at + code >= line.size()) return 0;
    const std::size_t after = at + code;
    if (form == CodeForm::Legacy && line[after] == '#') {
        if (line.size() - after < 7) return 0;
        for (std::size_t i = after + 1; i < after + 7; ++i) {
            if (!IsHexDigit(line[i])) return 0;
        }
        return code + 7;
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

std::optional<std::string> ReadCodes(std::string_view line, CodeForm form) {
    std::string text;
    text.reserve(line.size());
    std::size_t at = 0;
    bool cutColour = false;
    while (at < line.size()) {
        if (const std::size_t length = CodeLength(line, at, form, cutColour)) {
            at += length;
            continue;
        }
        if (cutColour) return std::nullopt;
        text += line[at++];
    }
    return text;
}

}  // namespace

// Every line of UTF-8 is valid: a code character before anything but a code is text.
std::optional<std::string> ReadLegacyLine(std::string_view line) { return ReadCodes(line, CodeForm::Legacy); }

// Not valid: an "&x" whose six digits do not all follow, each after its own code character (a
// colour cut short).
std::optional<std::string> ReadBukkitLine(std::string_view line) { return ReadCodes(line, CodeForm::Bukkit); }

}  // namespace hue

// MiniMessage read back: every tag left out, the per-colour form's and the one <gradient> tag's
// alike, and the escapes undone.
#include "tools/hue-fade/reading/format_readings.h"
#include "tools/hue-fade/reading/run_layouts.h"
#include "tools/hue-fade/reading/short_runs.h"

namespace hue {
namespace {

// A tag's name: a colour's "#RRGGBB", a named colour, a style, "gradient", "reset" and the rest.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '#' || c == '.';
}

// The end of the tag whose '<' is at `at`, past its '>': "<", an optional "/" (closing) and "!"
// or "?", a name, then arguments each after a ':', a quoted one in '...' or "..." (which may hold
// ':' and '>', with '\' escaping the quote); nothing when no whole tag is there.
std::optional<std::size_t> TagEnd(std::string_view line, std::size_t at) {
    std::size_t i = at + 1;
    if (i < line.size() && line[i] == '/') ++i;
    if (i < line.size() && (line[i] == '!' || line[i] == '?')) ++i;
    const std::size_t nameStart = i;
    while (i < line.size() && IsNameCharacter(line[i])) ++i;
    if (i == nameStart) return std::nullopt;
    while (i < line.size() && line[i] == ':') {
        ++i;
        if (i < line.size() && (line[i] == '\'' || line[i] == '"')) {
            const char quote = line[i++];
            while (i < line.size() && line[i] != quote) i += line[i] == '\\' ? 2 : 1;
            if (i >= line.size()) return std::nullopt;
            ++i;
        } else {
            while (i < line.size() && line[i] != ':' && line[i] != '>' && line[i] != '<') ++i;
        }
    }
    if (i < line.size() && line[i] == '>') return i + 1;
    return std::nullopt;
}

}  // namespace

// MiniMessage escapes a text's '<' and '\' with a '\' (a '\' before anything else is text). Not
// valid: a '<' not so escaped that does not open a whole tag, e.g. one not closed in the line: a
// writer of MiniMessage escapes every '<' of its text, so the line was cut short or is not
// MiniMessage.
char* ReadMiniMessageLine(std::string_view line, char* out) {
    std::size_t at = 0;
    while (true) {
        at = ReadWholeRuns<kMiniMessageRun>(line, at, out);
        if (at == line.size()) break;
        const char c = line[at];
        if (c == '\\' && at + 1 < line.size() && (line[at + 1] == '<' || line[at + 1] == '\\')) {
            *out++ = line[at + 1];
            at += 2;
        } else if (c == '<') {
            const std::optional<std::size_t> end = TagEnd(line, at);
            if (!end) return nullptr;
            at = *end;
        } else {
            // The text up to the next tag or escape, whole.
            const std::size_t plain = CopyUntilStop(line, at + 1, out + 1, {'<', '\\', '<'}) + 1;
            *out = c;
            out += plain;
            at += plain;
        }
    }
    return out;
}

}  // namespace hue

// BBCode read back: its colour, style and wave tags left out.
#include "fade/markup_reader.h"
#include "tools/hue-fade/formats/tagged_writer.h"
#include "tools/hue-fade/reading/format_readings.h"
#include "tools/hue-fade/reading/open_tags.h"
#include "tools/hue-fade/reading/run_layouts.h"
#include "tools/hue-fade/reading/short_runs.h"

namespace hue {
namespace {

struct BbTag {
    std::string_view name;
    bool takesValue;  // "[name=value]"
};

// The tags of colour, style and raise, as TaggedWriter writes them and as forums take them.
constexpr BbTag kTags[] = {
    {"color", true}, {"b", false},   {"i", false},   {"s", false},   {"u", false},
    {"sup", false},  {"sub", false}, {"size", true}, {"font", true},
};

struct Tag {
    std::string_view name;
    bool closing = false;
    std::size_t end = 0;  // past its ']'
};

// The known tag at the '[' at `at`, in any case; nothing when none starts there.
std::optional<Tag> ReadTag(std::string_view line, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    tag.closing = i < line.size() && line[i] == '/';
    if (tag.closing) ++i;
    for (const BbTag& known : kTags) {
        if (!detail::StartsWithAscii(line, i, known.name)) continue;
        std::size_t end = i + known.name.size();
        if (end < line.size() && line[end] == '=' && known.takesValue && !tag.closing) {
            // A value of at least one character, up to the ']'.
            const std::size_t close = line.find_first_of("[]", end + 1);
            if (close == std::string_view::npos || line[close] != ']' || close == end + 1) continue;
            end = close;
        } else if (known.takesValue && !tag.closing) {
            continue;
        }
        if (end >= line.size() || line[end] != ']') continue;
        tag.name = known.name;
        tag.end = end + 1;
        return tag;
    }
    return std::nullopt;
}

}  // namespace

// BBCode has no escapes: a '[' that starts no known tag is text, as a forum shows it. Not valid: tags
// that do not nest, a closing tag that does not close the innermost open tag, or a tag left open at
// the end of the line (a line cut short).
char* ReadBbCodeLine(std::string_view line, char* out) {
    OpenTags open;
    std::size_t at = 0;
    while (true) {
        // A whole run opens and closes its tag.
        at = ReadWholeRuns<kBbCodeRun>(line, at, out);
        if (at == line.size()) break;
        if (line[at] == '[') {
            if (const std::optional<Tag> tag = ReadTag(line, at)) {
                at = tag->end;
                if (!tag->closing) {
                    open.Open(tag->name);
                } else if (!open.Close(tag->name)) {
                    return nullptr;
                }
                continue;
            }
        }
        const std::size_t plain = CopyUntilStop(line, at + 1, out + 1, {'[', '[', '['}) + 1;
        *out = line[at];
        out += plain;
        at += plain;
    }
    if (!open.AllClosed()) return nullptr;
    return out;
}

}  // namespace hue

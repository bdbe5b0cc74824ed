// An HTML fragment read back: its tags left out and its character references undone.
#include <algorithm>

#include "tools/hue-fade/formats/tagged_writer.h"
#include "tools/hue-fade/reading/format_readings.h"
#include "tools/hue-fade/reading/html_entities.h"
#include "tools/hue-fade/reading/open_tags.h"
#include "tools/hue-fade/reading/run_layouts.h"
#include "tools/hue-fade/reading/short_runs.h"

namespace hue {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Elements that are never closed.
constexpr std::string_view kVoidElements[] = {"br", "hr", "img", "wbr"};

struct Tag {
    std::string_view name;  // as the line has it; empty for a comment or a declaration
    bool closing = false;
    bool selfClosing = false;
    std::size_t end = 0;  // past its '>'
};

// Whether a tag starts at the '<' at `at`: as in a browser, only before a letter, "/" and a letter,
// or "!"; any other '<' is text.
bool StartsTag(std::string_view html, std::size_t at) {
    const std::string_view rest = html.substr(at + 1);
    if (rest.empty()) return false;
    if (rest[0] == '/') return rest.size() > 1 && IsAsciiLetter(rest[1]);
    return IsAsciiLetter(rest[0]) || rest[0] == '!';
}

// The tag at `at`, where StartsTag holds; nothing when it is not closed in the line. Quoted
// attribute values may hold '>'.
std::optional<Tag> ReadTag(std::string_view html, std::size_t at) {
    Tag tag;
    if (html.substr(at).starts_with("<!--")) {
        const std::size_t end = html.find("-->", at + 4);
        if (end == std::string_view::npos) return std::nullopt;
        tag.end = end + 3;
        return tag;
    }
    std::size_t i = at + 1;
    tag.closing = html[i] == '/';
    if (tag.closing) ++i;
    const std::size_t nameStart = i;
    if (html[i] != '!') {
        while (i < html.size() &&
               (IsAsciiLetter(html[i]) || (html[i] >= '0' && html[i] <= '9') || html[i] == '-'))
            ++i;
        tag.name = html.substr(nameStart, i - nameStart);
    }
    for (; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '"' || c == '\'') {
            i = html.find(c, i + 1);
            if (i == std::string_view::npos) return std::nullopt;
        } else if (c == '>') {
            tag.selfClosing = html[i - 1] == '/';
            tag.end = i + 1;
            return tag;
        }
    }
    return std::nullopt;
}

bool IsVoidElement(std::string_view name) {
    return std::any_of(std::begin(kVoidElements), std::end(kVoidElements),
                       [&](std::string_view element) { return SameAsciiName(element, name); });
}

}  // namespace

// Not valid: a tag that is not closed by its '>' in the line, and elements that do not nest, a
// closing tag that does not close the innermost open element or an element left open at the end of
// the line (void elements and "<x/>" aside): a line cut short, or not a fragment of its own.
char* ReadHtmlLine(std::string_view line, char* out) {
    OpenTags open;
    std::size_t at = 0;
    while (true) {
        // A whole run opens and closes its span.
        at = ReadWholeRuns<kHtmlRun>(line, at, out);
        if (at == line.size()) break;
        const char c = line[at];
        if (c == '&') {
            at = ReadCharacterReference(line, at, out);
            continue;
        }
        if (c != '<' || !StartsTag(line, at)) {
            const std::size_t plain = CopyUntilStop(line, at + 1, out + 1, {'<', '&', '<'}) + 1;
            *out = c;
            out += plain;
            at += plain;
            continue;
        }
        const std::optional<Tag> tag = ReadTag(line, at);
        if (!tag) return nullptr;
        at = tag->end;
        if (tag->name.empty() || IsVoidElement(tag->name) || tag->selfClosing) continue;
        if (!tag->closing) {
            open.Open(tag->name);
        } else if (!open.Close(tag->name)) {
            return nullptr;
        }
    }
    if (!open.AllClosed()) return nullptr;
    return out;
}

}  // namespace hue

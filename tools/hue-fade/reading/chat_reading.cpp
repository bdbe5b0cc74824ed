// The chat's markup read back: its font-colour, style and wave tags left out.
#include "fade/hex.h"
#include "fade/markup_reader.h"
#include "tools/hue-fade/reading/format_readings.h"
#include "tools/hue-fade/reading/run_layouts.h"
#include "tools/hue-fade/reading/short_runs.h"

namespace hue {
namespace {

// The length of a colour tag as other tools write it, "<font color="#RRGGBB">" with the colour in
// double or single quotes, or 0.
std::size_t QuotedColourTagLength(std::string_view line, std::size_t at) {
    constexpr std::string_view kStart = "<font color=";
    if (!detail::StartsWithAscii(line, at, kStart)) return 0;
    std::size_t i = at + kStart.size();
    // "<font color=" + quote + "#" + six digits + quote + ">"
    if (line.size() - i < 10) return 0;
    const char quote = line[i];
    if ((quote != '"' && quote != '\'') || line[i + 1] != '#' || line[i + 8] != quote || line[i + 9] != '>')
        return 0;
    for (std::size_t k = i + 2; k < i + 8; ++k) {
        if (HexDigitValue(line[k]) < 0) return 0;
    }
    return kStart.size() + 10;
}

std::size_t TagLength(std::string_view line, std::size_t at) {
    MarkupStyle ignored;
    if (const std::size_t length = detail::ApplyTag(line, at, ignored)) return length;
    if (detail::StartsWithAscii(line, at, "</font>")) return 7;
    return QuotedColourTagLength(line, at);
}

}  // namespace

// The chat shows every tag it does not know as text, so every line is valid chat markup. The tags
// it knows are the engine's (detail::ApplyTag: "<Font Color=#RRGGBB>", b, i, s, u, sup, sub and
// their closings, in any case); other tools also write "</font>" and the colour in quotes.
char* ReadChatLine(std::string_view line, char* out) {
    std::size_t at = 0;
    while (true) {
        at = ReadWholeRuns<kChatRun>(line, at, out);
        if (at == line.size()) break;
        if (line[at] == '<') {
            if (const std::size_t length = TagLength(line, at)) {
                at += length;
                continue;
            }
        }
        const std::size_t plain = CopyUntilStop(line, at + 1, out + 1, {'<', '<', '<'}) + 1;
        *out = line[at];
        out += plain;
        at += plain;
    }
    return out;
}

}  // namespace hue

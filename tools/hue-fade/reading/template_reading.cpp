#include "tools/hue-fade/reading/template_reading.h"

#include <algorithm>

namespace hue {
namespace {

using Slot = TemplateWriter::Slot;

bool IsDigitOfCase(char c, Slot slot) {
    if (c >= '0' && c <= '9') return true;
    const char first = slot == Slot::UpperHex ? 'A' : 'a';
    return c >= first && c <= first + 5;
}

}  // namespace

RunTemplateReader::Made RunTemplateReader::For(std::string_view runTemplate) {
    TemplateWriter::Parsed parsed = TemplateWriter::Parse(runTemplate);
    if (auto* reason = std::get_if<std::string>(&parsed)) return std::move(*reason);
    Pieces& pieces = std::get<Pieces>(parsed);
    const auto isText = [](const TemplateWriter::Piece& piece) { return piece.slot == Slot::RunText; };
    const auto texts = std::count_if(pieces.begin(), pieces.end(), isText);
    if (texts != 1) {
        return std::string(texts == 0 ? "--template has no {text}, so its lines hold no text to read back"
                                      : "--template holds {text} more than once; reading back needs it once");
    }
    const auto text = std::find_if(pieces.begin(), pieces.end(), isText);
    Pieces before(pieces.begin(), text), after(text + 1, pieces.end());
    RunTemplateReader reader(std::move(before), std::move(after));
    const Pieces& between = reader.betweenTexts_;
    const bool literalBetween =
        std::any_of(between.begin(), between.end(),
                    [](const TemplateWriter::Piece& p) { return p.slot == Slot::Literal; });
    if (!between.empty() && !literalBetween) {
        // A run's text could not be told from the hex digits after it.
        return std::string(
            "--template has nothing but colours between one run's {text} and the next; reading back "
            "needs a literal there");
    }
    return reader;
}

RunTemplateReader::RunTemplateReader(Pieces beforeText, Pieces afterText)
    : beforeText_(std::move(beforeText)), afterText_(std::move(afterText)) {
    betweenTexts_ = afterText_;
    betweenTexts_.insert(betweenTexts_.end(), beforeText_.begin(), beforeText_.end());
}

std::optional<std::size_t> RunTemplateReader::Match(const Pieces& pieces, std::string_view line,
                                                    std::size_t at) {
    for (const TemplateWriter::Piece& piece : pieces) {
        if (piece.slot == Slot::Literal) {
            if (!line.substr(at).starts_with(piece.literal)) return std::nullopt;
            at += piece.literal.size();
            continue;
        }
        if (line.size() - at < 6) return std::nullopt;
        for (std::size_t k = 0; k < 6; ++k) {
            if (!IsDigitOfCase(line[at + k], piece.slot)) return std::nullopt;
        }
        at += 6;
    }
    return at;
}

// Not valid: a line whose runs do not each match the template, or whose last run's text is not
// followed by the rest of the template at the line's end.
char* RunTemplateReader::Read(std::string_view line, char* out) const {
    // An empty line has no runs, whatever the template; a template of {text} alone writes the text as
    // it is.
    if (line.empty() || betweenTexts_.empty()) return std::copy(line.begin(), line.end(), out);
    std::size_t at = 0;
    while (true) {
        const std::optional<std::size_t> textStart = Match(beforeText_, line, at);
        if (!textStart) return nullptr;
        // The text ends at the first place after which a run ends, and the line or the next run starts.
        std::size_t end = *textStart;
        std::optional<std::size_t> runEnd;
        for (; end <= line.size(); ++end) {
            runEnd = Match(afterText_, line, end);
            if (runEnd && (*runEnd == line.size() || Match(beforeText_, line, *runEnd))) break;
        }
        if (end > line.size()) return nullptr;
        out = std::copy(line.begin() + static_cast<std::ptrdiff_t>(*textStart),
                        line.begin() + static_cast<std::ptrdiff_t>(end), out);
        if (*runEnd == line.size()) return out;
        at = *runEnd;
    }
}

}  // namespace hue

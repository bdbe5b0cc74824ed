#include "tools/hue-fade/formats/template_writer.h"

#include "tools/hue-fade/bytes/hex_digits.h"
#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/bytes/utf16_length.h"

namespace hue {
namespace {

constexpr std::pair<std::string_view, TemplateWriter::Slot> kPlaceholders[] = {
    {"{HEX}", TemplateWriter::Slot::UpperHex},
    {"{hex}", TemplateWriter::Slot::LowerHex},
    {"{text}", TemplateWriter::Slot::RunText},
};

}  // namespace

TemplateWriter::Parsed TemplateWriter::Parse(std::string_view runTemplate) {
    std::vector<Piece> pieces;
    auto literal = [&pieces]() -> std::string& {
        if (pieces.empty() || pieces.back().slot != Slot::Literal) pieces.push_back({Slot::Literal, {}});
        return pieces.back().literal;
    };
    for (std::size_t i = 0; i < runTemplate.size();) {
        const std::string_view rest = runTemplate.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            literal() += rest[0];
            i += 2;
            continue;
        }
        if (rest[0] == '}') return std::string("a lone '}' in --template (write '}}' for a brace)");
        if (rest[0] != '{') {
            literal() += rest[0];
            ++i;
            continue;
        }
        const std::size_t close = rest.find('}');
        const std::string_view placeholder =
            rest.substr(0, close == std::string_view::npos ? rest.size() : close + 1);
        bool known = false;
        for (const auto& [name, slot] : kPlaceholders) {
            if (placeholder == name) {
                pieces.push_back({slot, {}});
                known = true;
            }
        }
        if (!known) {
            return "unknown placeholder '" + std::string(placeholder) +
                   "' in --template ({HEX}, {hex}, {text}, or '{{' for a brace)";
        }
        i += placeholder.size();
    }
    return pieces;
}

TemplateWriter::TemplateWriter(const FormatSettings& settings, const LineRamp& ramp) : ramp_(ramp) {
    // A template that is not one writes nothing but the line ends; the front ends refuse it first.
    Parsed parsed = Parse(settings.runTemplate);
    if (auto* pieces = std::get_if<std::vector<Piece>>(&parsed)) pieces_ = std::move(*pieces);
    for (const Piece& piece : pieces_) {
        if (piece.slot == Slot::Literal) {
            literalLength_ += piece.literal.size();
            runUnits_ += Utf16Length(piece.literal);
        }
        if (piece.slot == Slot::UpperHex || piece.slot == Slot::LowerHex) {
            literalLength_ += 6;
            runUnits_ += 6;
        }
        if (piece.slot == Slot::RunText) ++textCopies_;
    }
}

void TemplateWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    const std::vector<ColourRun>& runs =
        kept_.For(line.GroupCount(),
                  [this](std::size_t length, std::vector<ColourRun>& r) { RampRuns(ramp_, length, {}, r); });
    char* out =
        output.Reserve(runs.size() * literalLength_ + textCopies_ * line.text.size() * 4 + 1 + kWordScratch);
    const char32_t* const text = line.text.data();
    std::size_t start = 0;  // in code points
    for (const ColourRun& run : runs) {
        const std::size_t end = line.GroupEnd(run.end - 1);
        const std::uint64_t hexDigits = HexDigits(run.colour);
        for (const Piece& piece : pieces_) {
            switch (piece.slot) {
                case Slot::Literal:
                    out = Put(out, piece.literal);
                    break;
                case Slot::UpperHex:
                    out = PutWord(out, hexDigits, 6);
                    break;
                case Slot::LowerHex:
                    out = PutWord(out, LowerHexDigits(hexDigits), 6);
                    break;
                case Slot::RunText:
                    for (std::size_t i = start; i < end; ++i) out = PutCharacter(out, text[i]);
                    break;
            }
        }
        start = end;
    }
    *out++ = '\n';
    output.Commit(out);
}

}  // namespace hue

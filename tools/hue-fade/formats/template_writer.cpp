#include "tools/hue-fade/formats/template_writer.h"

#include <algorithm>
#include <cstring>

#include "fade/utf8.h"
#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/bytes/hex_digits.h"
#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/bytes/run_bytes.h"
#include "tools/hue-fade/bytes/utf16_length.h"
#include "tools/hue-fade/formats/code_point_line.h"

namespace hue {
namespace {

// A run's parts cost as much to put as the openings of about four groups.
constexpr double kLongestAverageOpenedRun = 4;

constexpr std::pair<std::string_view, TemplateWriter::Slot> kPlaceholders[] = {
    {"{HEX}", TemplateWriter::Slot::UpperHex},
    {"{hex}", TemplateWriter::Slot::LowerHex},
    {"{text}", TemplateWriter::Slot::RunText},
};

}  // namespace

TemplateWriter::Parsed TemplateWriter::Parse(std::string_view runTemplate) {
    // Its literals are written into every line as they stand.
    if (!IsValidUtf8(runTemplate)) return std::string("--template is not valid UTF-8");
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
    if (textCopies_ == 1) {
        const auto text = std::find_if(pieces_.begin(), pieces_.end(),
                                       [](const Piece& piece) { return piece.slot == Slot::RunText; });
        // By index: the web build's libc++ makes no span from two iterators.
        const std::span<const Piece> all(pieces_);
        const auto at = static_cast<std::size_t>(text - pieces_.begin());
        beforeText_ = FixedPart::Of(all.first(at));
        afterText_ = FixedPart::Of(all.subspan(at + 1));
    }
}

std::optional<TemplateWriter::FixedPart> TemplateWriter::FixedPart::Of(std::span<const Piece> pieces) {
    FixedPart part;
    for (const Piece& piece : pieces) {
        if (piece.slot == Slot::RunText) return std::nullopt;
        const std::size_t size = piece.slot == Slot::Literal ? piece.literal.size() : 6;
        // A word of digits is stored eight bytes at a time.
        if (part.length + size + kWordScratch > kMostBytes) return std::nullopt;
        if (piece.slot == Slot::Literal) {
            std::copy(piece.literal.begin(), piece.literal.end(), part.bytes.begin() + part.length);
        } else {
            part.digits.push_back({part.length, piece.slot == Slot::LowerHex, 0});
        }
        part.length += size;
    }
    for (Digits& place : part.digits) {
        const auto byte = [&](std::size_t at) {
            return std::uint64_t{static_cast<unsigned char>(part.bytes[at])};
        };
        place.after = byte(place.at + 6) << 48 | byte(place.at + 7) << 56;
    }
    return part;
}

char* TemplateWriter::FixedPart::Put(char* out, std::uint64_t hexDigits, std::uint64_t lowerHexDigits) const {
    // Sixteen bytes at a time, as many as the part needs: the room goes on past it.
    for (std::size_t at = 0; at < length; at += 16) std::memcpy(out + at, bytes.data() + at, 16);
    for (const Digits& place : digits)
        PutWord(out + place.at, (place.lower ? lowerHexDigits : hexDigits) | place.after, 8);
    return out + length;
}

void TemplateWriter::Make(std::size_t length, Kept& kept) {
    RampRuns(ramp_, length, {}, colourRuns_);
    kept.runs.clear();
    for (const ColourRun& run : colourRuns_) {
        const std::uint64_t hexDigits = HexDigits(run.colour);
        kept.runs.push_back({hexDigits, LowerHexDigits(hexDigits), run.end});
    }
    kept.laidOut.Clear();
    kept.openings.clear();
    kept.closing.clear();
    if (!beforeText_ || !afterText_) return;
    if (beforeText_->length + afterText_->length <= sizeof(GroupOpening::text) &&
        KeepsGroupOpenings(length, kept.runs.size(), kLongestAverageOpenedRun)) {
        OpenRuns(
            length, kept.runs,
            [&](std::size_t k) {
                MadeParts made;
                if (k > 0) made.Add(*afterText_, kept.runs[k - 1]);
                made.Add(*beforeText_, kept.runs[k]);
                GroupOpening opening{};
                opening.length = static_cast<std::uint32_t>(made.Bytes().size());
                std::memcpy(opening.text, made.Bytes().data(), opening.length);
                return opening;
            },
            kept.openings);
        if (!kept.runs.empty()) kept.closing = MadeParts().Add(*afterText_, kept.runs.back()).Bytes();
    }
    if (!LengthCache<Kept>::IsKept(length)) return;
    std::size_t start = 0;
    for (const Run& run : kept.runs) {
        kept.laidOut.AddMarkup(MadeParts().Add(*beforeText_, run).Bytes());
        kept.laidOut.AddCharacters(run.end - start);
        kept.laidOut.AddMarkup(MadeParts().Add(*afterText_, run).Bytes());
        start = run.end;
    }
    kept.laidOut.Finish();
}

template <class RunTexts>
char* TemplateWriter::WriteFixedParts(RunTexts texts, const std::vector<Run>& runs, char* out) const {
    for (const Run& run : runs) {
        out = beforeText_->Put(out, run.hexDigits, run.lowerHexDigits);
        out = texts.Put(out, run.end, kNoEscapes, PutCharacter);
        out = afterText_->Put(out, run.hexDigits, run.lowerHexDigits);
    }
    return out;
}

template <class Line>
char* TemplateWriter::WriteFixed(const Line& line, const Kept& kept, char* out) const {
    if (kept.openings.empty()) return WriteFixedParts(RunTextsOf(line), kept.runs, out);
    return Put(PutOpeningsLine(out, line, kept.openings.data(), PutCharacter), kept.closing);
}

LineWriter::ByteLines TemplateWriter::TakesBytes() const {
    return beforeText_ && afterText_ ? ByteLines::CodePoints : ByteLines::None;
}

bool TemplateWriter::WriteBytes(std::string_view bytes, OutputBuffer& output) {
    return WriteCodePointLine(
        bytes, kept_, [this](std::size_t length, Kept& k) { Make(length, k); },
        [bytes, &output](const Kept& kept) {
            return WriteLaidOutLine(output, "", bytes, kept.laidOut, kNoEscapes);
        },
        [this, bytes, &output](const Kept& kept) {
            // A fixed part is copied whole, so the room goes past the last one by as much.
            char* out = output.Reserve(kept.runs.size() * literalLength_ + bytes.size() + 16 + 1 +
                                       kWordScratch + FixedPart::kMostBytes);
            out = WriteFixed(bytes, kept, out);
            *out++ = '\n';
            output.Commit(out);
        });
}

LinesTaken TemplateWriter::WriteLines(std::string_view lines, OutputBuffer& output) {
    if (!WritesLines()) return {};
    return WriteLaidOutLines(
        lines, kept_, [this](std::size_t length, Kept& k) { Make(length, k); }, "", kNoEscapes, output);
}

void TemplateWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    const Kept& kept = kept_.For(line.GroupCount(), [this](std::size_t length, Kept& k) { Make(length, k); });
    // A fixed part is copied whole, so the room goes past the last one by as much.
    char* out = output.Reserve(kept.runs.size() * literalLength_ + textCopies_ * line.text.size() * 4 + 1 +
                               kWordScratch + FixedPart::kMostBytes);
    if (beforeText_ && afterText_) {
        out = WriteFixed(line, kept, out);
    } else {
        out = WritePieces(line, kept.runs, out);
    }
    *out++ = '\n';
    output.Commit(out);
}

char* TemplateWriter::WritePieces(const GroupedLine& line, const std::vector<Run>& runs, char* out) const {
    const char32_t* const text = line.text.data();
    std::size_t start = 0;  // in code points
    for (const Run& run : runs) {
        const std::size_t end = line.GroupEnd(run.end - 1);
        for (const Piece& piece : pieces_) {
            switch (piece.slot) {
                case Slot::Literal:
                    out = Put(out, piece.literal);
                    break;
                case Slot::UpperHex:
                    out = PutWord(out, run.hexDigits, 6);
                    break;
                case Slot::LowerHex:
                    out = PutWord(out, run.lowerHexDigits, 6);
                    break;
                case Slot::RunText:
                    for (std::size_t i = start; i < end; ++i) out = PutCharacter(out, text[i]);
                    break;
            }
        }
        start = end;
    }
    return out;
}

}  // namespace hue

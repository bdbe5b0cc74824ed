#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/formats/group_openings.h"
#include "tools/hue-fade/formats/line_layout.h"
#include "tools/hue-fade/formats/line_writer.h"
#include "tools/hue-fade/ramp/colour_runs.h"
#include "tools/hue-fade/ramp/length_cache.h"

namespace hue {

// A template written for every run of one colour, for the many forms of plugins and chats: {HEX} and
// {hex} are the colour's six hex digits (red first) in upper or lower case, {text} the run's text as
// it is, and {{ and }} literal braces.
class TemplateWriter final : public LineWriter {
  public:
    TemplateWriter(const FormatSettings& settings, const LineRamp& ramp);
    void Write(const GroupedLine& line, OutputBuffer& output) override;
    std::optional<std::size_t> RunLength(ColourValue) const override { return runUnits_; }
    // When the template's parts are fixed, a line whose every code point is a group, from its bytes:
    // a short line of ASCII from its layout.
    ByteLines TakesBytes() const override;
    bool WriteBytes(std::string_view bytes, OutputBuffer& output) override;
    LinesTaken WriteLines(std::string_view lines, OutputBuffer& output) override;
    bool WritesLines() const override { return TakesBytes() != ByteLines::None; }

    enum class Slot { Literal, UpperHex, LowerHex, RunText };
    struct Piece {
        Slot slot;
        std::string literal;  // for a Literal
    };
    // The template's pieces, or why it is not one: an unknown placeholder or a lone brace.
    using Parsed = std::variant<std::vector<Piece>, std::string>;
    static Parsed Parse(std::string_view runTemplate);

  private:
    // The pieces before or after a run's text as bytes with the literals in place, the colour's digits
    // put in at their places for every run: one copy and a store or two.
    struct FixedPart {
        static constexpr std::size_t kMostBytes = 64;
        std::array<char, kMostBytes> bytes{};
        std::size_t length = 0;
        struct Digits {
            std::size_t at;
            bool lower;
            std::uint64_t after;  // the two bytes after the digits, where a word of them would end
        };
        std::vector<Digits> digits;
        // Made of `pieces` when they have no {text} and fit; else nothing.
        static std::optional<FixedPart> Of(std::span<const Piece> pieces);
        char* Put(char* out, std::uint64_t hexDigits, std::uint64_t lowerHexDigits) const;
    };
    // A run of a line's length: its colour's digits in either case, worked out once per length.
    struct Run {
        std::uint64_t hexDigits, lowerHexDigits;
        std::size_t end;  // the group after its last
    };
    // Fixed parts of runs made one after another apart from the output, to be copied by their length:
    // a part is put sixteen bytes at a time, past its end.
    class MadeParts {
      public:
        MadeParts() = default;
        MadeParts(const MadeParts&) = delete;  // its end points into its own bytes
        MadeParts& operator=(const MadeParts&) = delete;
        MadeParts& Add(const FixedPart& part, const Run& run) {
            end_ = part.Put(end_, run.hexDigits, run.lowerHexDigits);
            return *this;
        }
        std::string_view Bytes() const { return {bytes_, static_cast<std::size_t>(end_ - bytes_)}; }

      private:
        // Room for two parts, the most that are ever made together: an opening's after and before.
        char bytes_[2 * FixedPart::kMostBytes + kWordScratch];
        char* end_ = bytes_;
    };
    // What a line's length keeps: its runs, and a short line's layout when its parts are fixed. Then
    // too, where the colour changes at most groups and the parts are short: an opening for every group,
    // the part after the text of the run before and the part before it of the group's run, and the
    // part after the last run's text, which closes the line.
    struct Kept {
        std::vector<Run> runs;
        LineLayout laidOut;
        std::vector<GroupOpening> openings;
        std::string closing;
    };
    void Make(std::size_t length, Kept& kept);
    // The line with the parts fixed: of a decoded line, or of the bytes of one whose every code
    // point is a group.
    template <class Line>
    char* WriteFixed(const Line& line, const Kept& kept, char* out) const;
    char* WritePieces(const GroupedLine& line, const std::vector<Run>& runs, char* out) const;
    // Of a decoded line's runs, or of the bytes' of one whose every code point is a group.
    template <class RunTexts>
    char* WriteFixedParts(RunTexts texts, const std::vector<Run>& runs, char* out) const;

    std::vector<Piece> pieces_;
    // For a template with its text once and short pieces around it, the commonest.
    std::optional<FixedPart> beforeText_, afterText_;
    std::size_t literalLength_ = 0;  // of every run, with its hex digits
    std::size_t textCopies_ = 0;     // how often a run's text is written
    std::size_t runUnits_ = 0;       // what a run adds beside its text, in UTF-16 units
    LineRamp ramp_;
    std::vector<ColourRun> colourRuns_;
    LengthCache<Kept> kept_;
};

}  // namespace hue

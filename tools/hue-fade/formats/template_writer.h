#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

    enum class Slot { Literal, UpperHex, LowerHex, RunText };
    struct Piece {
        Slot slot;
        std::string literal;  // for a Literal
    };
    // The template's pieces, or why it is not one: an unknown placeholder or a lone brace.
    using Parsed = std::variant<std::vector<Piece>, std::string>;
    static Parsed Parse(std::string_view runTemplate);

  private:
    std::vector<Piece> pieces_;
    std::size_t literalLength_ = 0;  // of every run, with its hex digits
    std::size_t textCopies_ = 0;     // how often a run's text is written
    std::size_t runUnits_ = 0;       // what a run adds beside its text, in UTF-16 units
    LineRamp ramp_;
    LengthCache<std::vector<ColourRun>> kept_;
};

}  // namespace hue

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/hue-fade/formats/group_openings.h"
#include "tools/hue-fade/formats/line_writer.h"
#include "tools/hue-fade/ramp/colour_runs.h"
#include "tools/hue-fade/ramp/length_cache.h"

namespace hue {

// How HTML and BBCode put a run in its colour: `open`, the colour's "RRGGBB" and `end` before it,
// `close` after it.
struct ColourTags {
    std::string_view open, end, close;
};
inline constexpr ColourTags kHtmlColourTags = {"<span style=\"color:#", "\">", "</span>"};
inline constexpr ColourTags kBbCodeColourTags = {"[color=#", "]", "[/color]"};

// HTML and BBCode: the style's tags around the line, and every run of one colour (and with the wave,
// of one raise) in a colour tag that is closed after it.
class TaggedWriter final : public LineWriter {
  public:
    TaggedWriter(const FormatSettings& settings, const LineRamp& ramp);
    void Write(const GroupedLine& line, OutputBuffer& output) override;
    // With the wave every character is a run of its own, whatever the colours.
    std::optional<std::size_t> RunLength(ColourValue) const override;

    // The tags of one format: a coloured run, and the raise of the wave inside it.
    struct Tags {
        std::string_view colourOpen, colourEnd, colourClose;  // colourOpen + "RRGGBB" + colourEnd
        std::string_view raiseOpen, raiseClose, lowerOpen, lowerClose;
        std::string_view styleOpen, styleClose;
    };

  private:
    struct Run {
        std::uint64_t hexDigits;  // of its colour
        std::size_t end;          // the group after its last
        int raise;                // WaveRaise of its groups
    };
    // A line of not too many runs also keeps every run's opening tags whole: a short line changes
    // colour at almost every character.
    using RunOpening = KeptMarkup<44>;  // "<span style=\"color:#RRGGBB\"><sup>" at most
    struct Kept {
        std::vector<Run> runs;
        std::vector<RunOpening> openings;
    };
    void Make(std::size_t length, Kept& kept);
    // The tags before a run of the colour and raise, and after it.
    char* PutOpening(char* out, std::uint64_t hexDigits, int raise) const;
    const GroupOpening& ClosingOf(int raise) const { return closings_[raise + 1]; }
    static_assert(sizeof(RunOpening::text) >= 20 + 6 + 2 + 5);
    template <class PutCharacterFn>
    void WriteRuns(const GroupedLine& line, const Kept& kept, PutCharacterFn putCharacter,
                   OutputBuffer& output) const;

    bool html_;
    bool wavy_;
    Tags tags_;
    LineRamp ramp_;
    std::vector<ColourValue> colours_;
    std::vector<ColourRun> colourRuns_;
    GroupOpening closings_[3];  // by raise, from lowered to raised
    LengthCache<Kept> kept_;
};

}  // namespace hue

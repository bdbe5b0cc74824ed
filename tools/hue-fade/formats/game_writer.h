#pragma once

#include <cstdint>
#include <vector>

#include "tools/hue-fade/formats/group_openings.h"
#include "tools/hue-fade/formats/line_layout.h"
#include "tools/hue-fade/formats/line_writer.h"
#include "tools/hue-fade/ramp/colour_runs.h"
#include "tools/hue-fade/ramp/length_cache.h"

namespace hue {

// The Minecraft forms, a colour per run of one colour: JSON text components, MiniMessage, legacy
// &#RRGGBB codes and Bukkit's &x&r&r&g&g&b&b codes. None can raise a letter.
class GameWriter final : public LineWriter {
  public:
    GameWriter(const FormatSettings& settings, const LineRamp& ramp);
    void Write(const GroupedLine& line, OutputBuffer& output) override;
    std::optional<std::size_t> RunLength(ColourValue colour) const override;
    // A line whose every code point is a group, from its bytes: a short line of ASCII from its
    // layout, any other of valid UTF-8 a character or a run at a time.
    ByteLines TakesBytes() const override;
    bool WriteBytes(std::string_view bytes, OutputBuffer& output) override;
    LinesTaken WriteLines(std::string_view lines, OutputBuffer& output) override;
    bool WritesLines() const override { return true; }

  private:
    struct HexRun {
        std::uint64_t hexDigits;  // of its colour
        std::size_t end;          // the group after its last
    };
    // A line keeps its runs; MiniMessage and the codes keep an opening for every group instead where
    // the colour changes at most groups and the line is not too long for it.
    struct Kept {
        std::vector<HexRun> runs;
        std::vector<GroupOpening> openings;
        // Of a short line, for a line of ASCII written from its bytes: its openings, or its runs'
        // openings (or JSON components) and text.
        LineLayout laidOut;
        // The codes' openings of a long line's runs, while it has not too many.
        std::vector<GroupOpening> runOpenings;
    };
    void Make(std::size_t length, Kept& kept);
    // Make, for the kept entries' cache.
    auto Maker() {
        return [this](std::size_t length, Kept& kept) { Make(length, kept); };
    }
    // Of a decoded line, or of the bytes of one whose every code point is a group, in the format.
    template <class Line>
    void WriteLine(const Line& line, const Kept& kept, OutputBuffer& output) const;
    // What a laid-out line starts with (MiniMessage's style tag), and the characters that keep a line
    // from being laid out, as they are escaped.
    std::string_view LaidOutPrefix() const;
    const EscapedAscii& LaidOutEscapes() const;
    template <class Line>
    void WriteJson(const Line& line, const Kept& kept, OutputBuffer& output) const;
    // The layout of a short line of JSON, of its kept runs.
    void LayOutJson(Kept& kept) const;
    // Of a decoded line, or of the bytes of one whose every code point is a group.
    template <class Line>
    void WriteMiniMessage(const Line& line, const Kept& kept, OutputBuffer& output) const;
    template <class Line>
    void WriteCodes(const Line& line, const Kept& kept, OutputBuffer& output) const;
    // The markup before a run of the colour: "<#RRGGBB>", or the colour's code and the style's.
    GroupOpening OpeningOf(std::uint64_t hexDigits) const;

    OutputFormat format_;
    TextStyle style_;
    std::string codeCharacter_;  // for legacy and Bukkit codes
    LineRamp ramp_;
    std::vector<ColourValue> colours_;
    std::vector<ColourRun> colourRuns_;
    LengthCache<Kept> kept_;
};

}  // namespace hue

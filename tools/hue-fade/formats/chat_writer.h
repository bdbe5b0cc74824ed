#pragma once

#include <vector>

#include "fade/span_fade.h"
#include "tools/hue-fade/formats/group_openings.h"
#include "tools/hue-fade/formats/line_writer.h"
#include "tools/hue-fade/ramp/length_cache.h"

namespace hue {

// The chat markup the tool sends: the style's tag, then every group after its font-colour tag (and
// with the wave, its wave tag), its code points as they are.
class ChatWriter final : public LineWriter {
  public:
    ChatWriter(const FormatSettings& settings, const LineRamp& ramp);
    void Write(const GroupedLine& line, OutputBuffer& output) override;
    // Every character has its tags: the chat's length does not follow its runs.
    std::optional<std::size_t> RunLength(ColourValue) const override { return std::nullopt; }

  private:
    // A short line keeps every group's tags whole; a long one keeps its colours and makes its tags
    // once per colour.
    struct Kept {
        std::vector<GroupOpening> openings;
        std::vector<ColourValue> colours;
    };
    void Make(std::size_t length, Kept& kept) const;
    // A long line's tags and text, made from its colours.
    template <bool kCodePoints>
    char* PutLongLine(char* out, const GroupedLine& line, const ColourValue* colours) const;
    WaveCounter Wave(std::size_t group) const { return wavy_ ? WaveCounterAt(group + 1) : 0; }

    std::string_view styleTag_;
    bool wavy_;
    LineRamp ramp_;
    LengthCache<Kept> kept_;
};

}  // namespace hue

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "fade/colour.h"
#include "fade/five_colour_fade.h"
#include "fade/gradient.h"
#include "tools/hue-fade/ramp/minimessage_ramp.h"

namespace hue {

// How a line's colours are spread over it: as the chat tool deals its characters into slices
// between neighbouring colours, or as MiniMessage's <gradient> tag spreads them.
enum class RampKind { Chat, MiniMessage };

// Where a line's colours come from: a fade through 2 to 16 colours, mixed in RGB as the chat tool
// mixes them or in OKLab, or the tool's own announcement.
struct RampSettings {
    std::vector<ColourValue> colours{kStartupPalette.begin(), kStartupPalette.end()};
    MixingSpace space = MixingSpace::Rgb;
    bool announce = false;
    RampKind kind = RampKind::Chat;
    double phase = 0;      // MiniMessage's, -1 to 1
    std::size_t step = 1;  // neighbouring groups that share one colour
};

// The colour of every group of a line, from the number of groups alone, each as the ColourValue the
// chat shows.
class LineRamp {
  public:
    explicit LineRamp(const RampSettings& settings);

    // The colours of a line of `length` groups; makes `colours` `length` long.
    void Colours(std::size_t length, std::vector<ColourValue>& colours) const;

    // The colours of the groups from `first` on of a line of `length` groups, `part.size()` of them,
    // so a long line's colours need not all be held at once.
    void ColoursPart(std::size_t length, std::size_t first, std::span<ColourValue> part) const;

    // The colours of `places` places, each of which `step` neighbouring groups share.
    void PlaceColours(std::size_t places, std::size_t first, std::span<ColourValue> part) const;

    // Whether RunEnd can be asked: for MiniMessage's ramp mixed in RGB.
    bool FindsRunEnds() const { return miniMessage_ && miniMessage_->FindsRunEnds(); }
    // The colour of group `first` of a line of `length` groups, and the group after the last that
    // has it without a change of the two colours mixed, which may be before the run's end. Looked for
    // first `guess` groups on, where a run as long as the one before would end.
    std::pair<ColourValue, std::size_t> RunEnd(std::size_t length, std::size_t first,
                                               std::size_t guess) const;

    std::size_t Step() const { return step_; }
    const RampSettings& Settings() const { return settings_; }

  private:
    RampSettings settings_;
    bool announce_;
    std::size_t step_;
    Gradient gradient_;
    std::optional<MiniMessageRamp> miniMessage_;
};

}  // namespace hue

#include "tools/hue-fade/ramp/minimessage_ramp.h"

#include <algorithm>
#include <cmath>

namespace hue {
namespace {

int Channel(ColourValue colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// Rounded to the nearest integer, an exact half going up. The fraction is exact in single
// precision, so no sum can round it up by accident (as floor(x + 0.5f) would for the float just
// below a half).
int RoundHalfUp(float x) {
    const float whole = std::floor(x);
    return static_cast<int>(whole) + (x - whole >= 0.5f ? 1 : 0);
}

}  // namespace

MiniMessageRamp::MiniMessageRamp(std::span<const ColourValue> colours, MixingSpace space, double phase)
    : space_(space), colours_(colours.begin(), colours.end()) {
    if (phase < 0) {
        std::reverse(colours_.begin(), colours_.end());
        phase = 1 + phase;
    }
    phase_ = phase * static_cast<double>(colours_.size() - 1);
    if (space == MixingSpace::Oklab) {
        for (const ColourValue c : colours_)
            oklab_.push_back(OklabOf({Channel(c, 0), Channel(c, 8), Channel(c, 16)}));
    }
}

ColourValue MiniMessageRamp::Mix(std::size_t low, std::size_t high, float t) const {
    if (space_ == MixingSpace::Oklab) {
        const Oklab& a = oklab_[low];
        const Oklab& b = oklab_[high];
        const double u = t;
        const Rgb mixed = RgbOf(
            {a.lightness + (b.lightness - a.lightness) * u, a.a + (b.a - a.a) * u, a.b + (b.b - a.b) * u});
        return ComposeColour(mixed.red, mixed.green, mixed.blue);
    }
    // Each channel a + t (b - a), every step in single precision.
    int channels[3];
    for (int k = 0; k < 3; ++k) {
        const int a = Channel(colours_[low], 8 * k);
        const int b = Channel(colours_[high], 8 * k);
        const float change = t * static_cast<float>(b - a);
        channels[k] = RoundHalfUp(static_cast<float>(a) + change);
    }
    return ComposeColour(channels[0], channels[1], channels[2]);
}

namespace {

double StepOf(std::size_t colours, std::size_t length) {
    return length <= 1 ? 0.0 : static_cast<double>(colours - 1) / static_cast<double>(length - 1);
}

}  // namespace

MiniMessageRamp::Place MiniMessageRamp::At(double step, std::size_t index) const {
    const std::size_t n = colours_.size();
    const double position = static_cast<double>(index) * step + phase_;
    // The position is never negative and never past 2 (n - 1), so its floor is its whole part and
    // the colours wrap at most once: no call of floor, ceil or a division per character.
    const auto whole = static_cast<std::size_t>(position);
    const double below = static_cast<double>(whole);
    const std::size_t above = whole + (position > below ? 1 : 0);
    const std::size_t low = whole >= n ? whole - n : whole;
    const std::size_t high = above >= n ? above - n : above;
    const float t = std::clamp(static_cast<float>(position) - static_cast<float>(below), 0.0f, 1.0f);
    return {whole, Mix(low, high, t)};
}

void MiniMessageRamp::ColoursPart(std::size_t length, std::size_t first, std::span<ColourValue> part) const {
    const double step = StepOf(colours_.size(), length);
    for (std::size_t k = 0; k < part.size(); ++k) part[k] = At(step, first + k).colour;
}

std::pair<ColourValue, std::size_t> MiniMessageRamp::RunEnd(std::size_t length, std::size_t first,
                                                            std::size_t guess) const {
    // Every step of the position, t and the mix rounds the same way up as down, so along the
    // characters between two colours each channel moves one way only: the characters that share
    // the first one's place and colour come one after another, and the last of them is found by
    // doubling the distance, then halving it.
    const double step = StepOf(colours_.size(), length);
    const Place place = At(step, first);
    std::size_t same = first;    // the last known to share it
    std::size_t other = length;  // the first known not to, or the end
    // The guess: whether its last character shares the place, and the next does not.
    if (guess > 1 && first + guess <= length) {
        const std::size_t last = first + guess - 1;
        if (At(step, last) == place) {
            if (last + 1 == length || At(step, last + 1) != place) return {place.colour, last + 1};
            same = last + 1;
        } else {
            other = last;
        }
    }
    for (std::size_t distance = 1; same + distance < other; distance *= 2) {
        if (At(step, same + distance) != place) {
            other = same + distance;
            break;
        }
        same += distance;
    }
    while (other - same > 1) {
        const std::size_t middle = same + (other - same) / 2;
        (At(step, middle) == place ? same : other) = middle;
    }
    return {place.colour, other};
}

}  // namespace hue

#include "fade/span_fade.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>

#include "fade/hex.h"

// The colour steps are pinned to IEEE single precision with every intermediate rounded: on x87
// (32-bit targets without -mfpmath=sse) a 14-character slice from 0 to 31 would round its seventh
// red to 16 instead of 15.
#ifndef HUE_X87_CONTROL  // only the tests' x87 control build, which must get that red wrong
static_assert(FLT_EVAL_METHOD == 0, "build with SSE arithmetic (-msse2 -mfpmath=sse)");
#endif

namespace hue {
namespace {

// Padded to 16 bytes so it is copied with one store; the padding is overwritten by the digits.
constexpr char kColourTagStart[16] = "<Font Color=#";
constexpr std::size_t kColourTagStartLength = 13;
constexpr std::size_t kGroupLength = kColourTagStartLength + 6 + 1;  // and the character

struct WaveTag {
    char text[7];
    std::size_t length;
};

// Indexed by the counter after it has advanced (1 to 4).
constexpr WaveTag kWaveTags[5] = {{"", 0}, {"<sup>", 5}, {"</sup>", 6}, {"<sub>", 5}, {"</sub>", 6}};

WaveCounter NextWaveCounter(WaveCounter counter) { return counter + 1 > 4 ? 1 : counter + 1; }

// Rounds to the nearest integer, an exact half to the even neighbour, as lrint does in the default
// rounding mode: beside 1.5 * 2^23 a float has no bits left for a fraction, so the sum is rounded to
// an integer, and taking the constant off again is exact. That holds for |x| < 2^22, far beyond the
// components (0 to 255); every float from -1 to 257 was checked against lrint. Unlike lrint, which
// yields a long, it lets the compiler colour several characters per instruction.
int RoundHalfEven(float x) {
    constexpr float kNoFraction = 12582912.0f;
    return static_cast<int>((x + kNoFraction) - kNoFraction);
}

// One component's ramp: q = (b - a) / n, p = q * i, s = p + a, each rounded to single precision,
// then s rounded to the nearest integer with halves to even.
struct ComponentRamp {
    float start;
    float step;

    ComponentRamp(int a, int b, float n)
        : start(static_cast<float>(a)), step(static_cast<float>(b - a) / n) {}

    int At(float position) const {
        const float scaled = step * position;
        const float shifted = scaled + start;
        return RoundHalfEven(shifted);
    }
};

// Writes "RRGGBB>" and one byte of scratch, which the character that follows overwrites, in a
// single eight-byte store.
char* WriteColourDigits(char* out, int red, int green, int blue) {
    const std::uint64_t word =
        std::uint64_t{kHexPairs.pairs[red & 0xFF]} | (std::uint64_t{kHexPairs.pairs[green & 0xFF]} << 16) |
        (std::uint64_t{kHexPairs.pairs[blue & 0xFF]} << 32) | (std::uint64_t{'>'} << 48);
    std::memcpy(out, &word, 8);
    return out + 7;
}

// The three component ramps of a slice of n characters. The slice length and the positions are
// converted to float as a 16-bit count would be; longer slices take the same steps in their wider
// count.
struct SliceRamp {
    ComponentRamp red;
    ComponentRamp green;
    ComponentRamp blue;

    SliceRamp(std::size_t n, Rgb start, Rgb end)
        : red(start.red, end.red, static_cast<float>(n)),
          green(start.green, end.green, static_cast<float>(n)),
          blue(start.blue, end.blue, static_cast<float>(n)) {}

    Rgb At(float position) const { return {red.At(position), green.At(position), blue.At(position)}; }
    Rgb At(std::size_t i) const { return At(static_cast<float>(i)); }
    ColourValue ShownAt(float position) const {
        return ComposeColour(red.At(position), green.At(position), blue.At(position));
    }
};

char* WriteTags(char* out, Rgb colour, WaveCounter wave) {
    std::memcpy(out, kColourTagStart, sizeof kColourTagStart);
    out = WriteColourDigits(out + kColourTagStartLength, colour.red, colour.green, colour.blue);
    if (wave != 0) {
        // The opening tags are five bytes, the closing ones six.
        if (wave % 2 == 1) {
            std::memcpy(out, kWaveTags[wave].text, 5);
            out += 5;
        } else {
            std::memcpy(out, kWaveTags[wave].text, 6);
            out += 6;
        }
    }
    return out;
}

}  // namespace

ColourValue* WriteSpanColours(ColourValue* out, std::size_t count, Rgb start, Rgb end) {
    return WriteSpanColoursPart(out, count, 0, count, start, end);
}

ColourValue* WriteSpanColoursPart(ColourValue* out, std::size_t length, std::size_t first, std::size_t count,
                                  Rgb start, Rgb end) {
    if (count == 0) return out;
    const SliceRamp ramp(length, start, end);
    const std::size_t last = first + count;
    // Positions counted in 32 bits convert to float in one vector instruction.
    const std::size_t fast = std::min<std::size_t>(last, INT32_MAX);
    std::size_t i = first + 1;
    for (std::int32_t p = static_cast<std::int32_t>(std::min(i, fast + 1));
         p <= static_cast<std::int32_t>(fast); ++p) {
        *out++ = ramp.ShownAt(static_cast<float>(p));
    }
    for (i = std::max(i, fast + 1); i <= last; ++i) *out++ = ramp.ShownAt(static_cast<float>(i));
    return out;
}

char* WriteGroupTags(char* out, ColourValue shown, WaveCounter wave) {
    return WriteTags(out,
                     {static_cast<int>(shown & 0xFF), static_cast<int>((shown >> 8) & 0xFF),
                      static_cast<int>((shown >> 16) & 0xFF)},
                     wave);
}

namespace detail {

std::size_t SpanMarkupLength(TextView slice, bool wavy, WaveCounter counter) {
    std::size_t length = slice.size() * kGroupLength;
    // The UTF-8 length of each character, without branches so the compiler can vectorise the pass:
    // one byte, plus one from U+0080, U+0800 and U+10000 each; WriteUtf8 writes code points beyond
    // U+10FFFF as U+FFFD, in 3 bytes.
    for (char32_t c : slice) {
        length += 1u + (c >= 0x80) + (c >= 0x800) + (c >= 0x10000) - (c > 0x10FFFF);
    }
    if (!wavy) return length;
    // Every run of four wavy characters carries each tag once: 5 + 6 + 5 + 6.
    length += (slice.size() / 4) * 22;
    for (std::size_t i = 0; i < slice.size() % 4; ++i) {
        counter = NextWaveCounter(counter);
        length += kWaveTags[counter].length;
    }
    return length;
}

char* WriteSpan(char* out, TextView slice, Rgb start, Rgb end, bool wavy, WaveCounter& counter) {
    if (slice.empty()) return out;
    const SliceRamp ramp(slice.size(), start, end);
    for (std::size_t i = 1; i <= slice.size(); ++i) {
        WaveCounter wave = 0;
        if (wavy) wave = counter = NextWaveCounter(counter);
        // Every group is at least 21 bytes, so the 16-byte copy and the 8-byte digits stay inside it.
        out = WriteTags(out, ramp.At(i), wave);
        const char32_t character = slice[i - 1];
        if (character < 0x80) {
            *out++ = static_cast<char>(character);
        } else {
            out = WriteUtf8(out, character);
        }
    }
    return out;
}

}  // namespace detail

Markup FadeSpan(TextView slice, Rgb start, Rgb end, bool wavy, WaveCounter& counter) {
    Markup markup(detail::SpanMarkupLength(slice, wavy, counter), '\0');
    detail::WriteSpan(markup.data(), slice, start, end, wavy, counter);
    return markup;
}

}  // namespace hue

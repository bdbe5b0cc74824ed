#include "fade/oklab.h"

#include <cmath>

namespace hue {
namespace {

double LinearOf(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

// A channel's byte from its linear light, rounded to the nearest byte exactly as converting back to
// sRGB and rounding would, without a power per character: `linear[b]` is the light of b + 0.5, where
// the byte rounds up from b to b + 1, and the byte is the number of those the light reaches. Below the
// first it is 0 and beyond the last 255, which clamps. The search starts from a bucket of the light:
// 4096 buckets are narrower than the closest two thresholds (1 / 255 / 12.92 apart, at the dark end),
// so a bucket holds at most one and one comparison finishes it.
struct ByteThresholds {
    static constexpr int kBuckets = 4096;
    double linear[256];
    unsigned char firstByte[kBuckets];  // the byte at the start of each bucket

    ByteThresholds() {
        for (int b = 0; b < 255; ++b) linear[b] = LinearOf((b + 0.5) / 255.0);
        linear[255] = HUGE_VAL;  // never reached: 255 is the last byte
        int byte = 0;
        for (int q = 0; q < kBuckets; ++q) {
            while (static_cast<double>(q) / kBuckets >= linear[byte]) ++byte;
            firstByte[q] = static_cast<unsigned char>(byte);
        }
    }

    int ByteOf(double light) const {
        const double scaled = light * kBuckets;
        // Written so that a NaN lands in bucket 0 too.
        const int bucket = scaled > 0 ? (scaled < kBuckets - 1 ? static_cast<int>(scaled) : kBuckets - 1) : 0;
        const int byte = firstByte[bucket];
        return byte + (light >= linear[byte] ? 1 : 0);
    }
};

// Made on first use: hue-fade mixes in RGB unless told otherwise.
const ByteThresholds& Thresholds() {
    static const ByteThresholds thresholds;
    return thresholds;
}

// OKLab to the cube roots of the cone responses, and the cone responses to linear sRGB: Björn
// Ottosson's published inverse matrices.
constexpr double kLabToCubeRoots[3][3] = {{1.0, 0.3963377774, 0.2158037573},
                                          {1.0, -0.1055613458, -0.0638541728},
                                          {1.0, -0.0894841775, -1.2914855480}};
constexpr double kConesToLight[3][3] = {{4.0767416621, -3.3077115913, 0.2309699292},
                                        {-1.2684380046, 2.6097574011, -0.3413193965},
                                        {-0.0041960863, -0.7034186147, 1.7076147010}};

double Row(const double (&row)[3], double x, double y, double z) {
    return row[0] * x + row[1] * y + row[2] * z;
}

ColourValue ShownOfCubeRoots(const ByteThresholds& thresholds, double l_, double m_, double s_) {
    const double l = l_ * l_ * l_;
    const double m = m_ * m_ * m_;
    const double s = s_ * s_ * s_;
    return ComposeColour(thresholds.ByteOf(Row(kConesToLight[0], l, m, s)),
                         thresholds.ByteOf(Row(kConesToLight[1], l, m, s)),
                         thresholds.ByteOf(Row(kConesToLight[2], l, m, s)));
}

}  // namespace

Oklab OklabOf(Rgb colour) {
    const double r = LinearOf(colour.red / 255.0);
    const double g = LinearOf(colour.green / 255.0);
    const double b = LinearOf(colour.blue / 255.0);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb RgbOf(const Oklab& colour) {
    const ColourValue shown =
        ShownOfCubeRoots(Thresholds(), Row(kLabToCubeRoots[0], colour.lightness, colour.a, colour.b),
                         Row(kLabToCubeRoots[1], colour.lightness, colour.a, colour.b),
                         Row(kLabToCubeRoots[2], colour.lightness, colour.a, colour.b));
    return {static_cast<int>(shown & 0xFF), static_cast<int>((shown >> 8) & 0xFF),
            static_cast<int>((shown >> 16) & 0xFF)};
}

ColourValue* WriteOklabSpanColours(ColourValue* out, std::size_t count, const Oklab& start,
                                   const Oklab& end) {
    return WriteOklabSpanColoursPart(out, count, 0, count, start, end);
}

ColourValue* WriteOklabSpanColoursPart(ColourValue* out, std::size_t length, std::size_t first,
                                       std::size_t count, const Oklab& start, const Oklab& end) {
    if (count == 0) return out;
    // The mix start + (end - start) * t goes linearly into the cube roots, so each of them is a
    // line in t too: worked out once per slice rather than once per character.
    double from[3], step[3];
    for (int k = 0; k < 3; ++k) {
        from[k] = Row(kLabToCubeRoots[k], start.lightness, start.a, start.b);
        step[k] = Row(kLabToCubeRoots[k], end.lightness, end.a, end.b) - from[k];
    }
    const ByteThresholds& thresholds = Thresholds();
    const double n = static_cast<double>(length);
    for (std::size_t i = first + 1; i <= first + count; ++i) {
        const double t = static_cast<double>(i) / n;
        *out++ =
            ShownOfCubeRoots(thresholds, from[0] + step[0] * t, from[1] + step[1] * t, from[2] + step[2] * t);
    }
    return out;
}

}  // namespace hue

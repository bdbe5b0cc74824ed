#include "fade/oklab.h"

#include <cmath>

namespace hue {
namespace {

double LinearOf(int component) {
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The linear light at which the sRGB byte rounds up from b to b + 1: the linear value of b + 0.5.
// A channel's byte is the number of these it reaches, which rounds to the nearest byte exactly as
// converting back to sRGB and rounding would, without a power per character; below the first it is
// 0 and beyond the last 255, which clamps.
struct ByteThresholds {
    double linear[256];
    ByteThresholds() {
        for (int b = 0; b < 255; ++b) {
            const double c = (b + 0.5) / 255.0;
            linear[b] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        linear[255] = HUGE_VAL;  // never reached: the search stops at 255
    }

    // Binary search without branches: eight halvings of the 256 places.
    int ByteOf(double light) const {
        int byte = 0;
        for (int step = 128; step > 0; step /= 2) {
            byte += (light >= linear[byte + step - 1]) ? step : 0;
        }
        return byte;
    }
};

const ByteThresholds& Thresholds() {
    static const ByteThresholds thresholds;
    return thresholds;
}

struct Light {
    double red, green, blue;
};

// OKLab to linear sRGB, with Björn Ottosson's published inverse matrices.
Light LightOf(const Oklab& colour) {
    const double l_ = colour.lightness + 0.3963377774 * colour.a + 0.2158037573 * colour.b;
    const double m_ = colour.lightness - 0.1055613458 * colour.a - 0.0638541728 * colour.b;
    const double s_ = colour.lightness - 0.0894841775 * colour.a - 1.2914855480 * colour.b;
    const double l = l_ * l_ * l_;
    const double m = m_ * m_ * m_;
    const double s = s_ * s_ * s_;
    return {+4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

}  // namespace

Oklab OklabOf(Rgb colour) {
    const double r = LinearOf(colour.red);
    const double g = LinearOf(colour.green);
    const double b = LinearOf(colour.blue);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb RgbOf(const Oklab& colour) {
    const Light light = LightOf(colour);
    const ByteThresholds& thresholds = Thresholds();
    return {thresholds.ByteOf(light.red), thresholds.ByteOf(light.green), thresholds.ByteOf(light.blue)};
}

ColourValue* WriteOklabSpanColours(ColourValue* out, std::size_t count, Rgb start, Rgb end) {
    if (count == 0) return out;
    const Oklab from = OklabOf(start);
    const Oklab to = OklabOf(end);
    const double n = static_cast<double>(count);
    for (std::size_t i = 1; i <= count; ++i) {
        const double t = static_cast<double>(i) / n;
        const Rgb mixed = RgbOf({from.lightness + (to.lightness - from.lightness) * t,
                                 from.a + (to.a - from.a) * t, from.b + (to.b - from.b) * t});
        *out++ = ComposeColour(mixed.red, mixed.green, mixed.blue);
    }
    return out;
}

}  // namespace hue

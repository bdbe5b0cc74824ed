#include "tools/hue-fade/formats/terminal_palette.h"

#include <string_view>

namespace hue {
namespace {

bool IsSetAndNotEmpty(const char* value) { return value != nullptr && *value != '\0'; }

int Red(ColourValue c) { return static_cast<int>(c & 0xFF); }
int Green(ColourValue c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(ColourValue c) { return static_cast<int>((c >> 16) & 0xFF); }

int SquaredDistance(int r1, int g1, int b1, int r2, int g2, int b2) {
    return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}

constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};

// The nearest cube level's index; the midpoints are 47.5, 115, 155, 195 and 235.
int CubeIndex(int v) { return v < 48 ? 0 : v < 115 ? 1 : (v - 35) / 40; }

}  // namespace

TerminalColours ChoosePreviewColours(ColourMode mode, std::optional<TerminalDepth> depth,
                                     bool outputIsTerminal, const Environment& environment) {
    TerminalColours colours;
    switch (mode) {
        case ColourMode::Always:
            colours.coloured = true;
            break;
        case ColourMode::Never:
            colours.coloured = false;
            break;
        case ColourMode::Auto: {
            const char* term = environment("TERM");
            colours.coloured = (outputIsTerminal || IsSetAndNotEmpty(environment("FORCE_COLOR"))) &&
                               !IsSetAndNotEmpty(environment("NO_COLOR")) &&
                               !(term != nullptr && std::string_view(term) == "dumb");
            break;
        }
    }
    if (depth) {
        colours.depth = *depth;
    } else {
        const char* colourTerm = environment("COLORTERM");
        const std::string_view value = colourTerm != nullptr ? colourTerm : "";
        colours.depth =
            value == "truecolor" || value == "24bit" ? TerminalDepth::TrueColour : TerminalDepth::Palette256;
    }
    return colours;
}

int NearestOf256(ColourValue shown) {
    const int r = Red(shown), g = Green(shown), b = Blue(shown);
    const int ri = CubeIndex(r), gi = CubeIndex(g), bi = CubeIndex(b);
    const int cube = SquaredDistance(r, g, b, kCubeLevels[ri], kCubeLevels[gi], kCubeLevels[bi]);
    // The grey 8 + 10k nearest to the mean (r + g + b) / 3: k = round((sum - 24) / 30), a tie down.
    const int sum = r + g + b;
    int k = sum <= 24 ? 0 : (sum - 24 + 14) / 30;
    if (k > 23) k = 23;
    const int level = 8 + 10 * k;
    const int grey = SquaredDistance(r, g, b, level, level, level);
    return grey < cube ? 232 + k : 16 + 36 * ri + 6 * gi + bi;
}

int NearestOf16(ColourValue shown) {
    // xterm's defaults: black, red, green, yellow, blue, magenta, cyan, white, then the bright ones.
    static constexpr int kPalette[16][3] = {{0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
                                            {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
                                            {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                            {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    const int r = Red(shown), g = Green(shown), b = Blue(shown);
    int best = 0;
    int bestDistance = SquaredDistance(r, g, b, kPalette[0][0], kPalette[0][1], kPalette[0][2]);
    for (int i = 1; i < 16; ++i) {
        const int distance = SquaredDistance(r, g, b, kPalette[i][0], kPalette[i][1], kPalette[i][2]);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best < 8 ? 30 + best : 90 + best - 8;
}

void ToTerminalCodes(TerminalDepth depth, std::span<ColourValue> colours) {
    if (depth == TerminalDepth::TrueColour) return;
    ColourValue colour = 0;
    ColourValue code = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Neighbours often share a colour: in a long line a colour lasts for dozens of characters.
        if (i == 0 || colours[i] != colour) {
            colour = colours[i];
            code = static_cast<ColourValue>(depth == TerminalDepth::Palette256 ? NearestOf256(colour)
                                                                               : NearestOf16(colour));
        }
        colours[i] = code;
    }
}

}  // namespace hue

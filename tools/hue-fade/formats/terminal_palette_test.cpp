// The preview's colour rules and the nearest palette entries.
#include "tools/hue-fade/formats/terminal_palette.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace hue {
namespace {

TEST(ChoosePreviewColours, FollowsTheTerminalTheEnvironmentAndTheOptions) {
    using Env = std::map<std::string, std::string>;
    constexpr auto Auto = ColourMode::Auto;
    constexpr auto True = TerminalDepth::TrueColour;
    constexpr auto P256 = TerminalDepth::Palette256;
    constexpr auto P16 = TerminalDepth::Palette16;
    struct Case {
        const char* what;
        ColourMode mode;
        std::optional<TerminalDepth> depth;
        bool terminal;
        Env environment;
        bool coloured;
        TerminalDepth shownDepth;
    };
    const Case cases[] = {
        {"a terminal", Auto, {}, true, {{"TERM", "xterm"}}, true, P256},
        {"a terminal without TERM", Auto, {}, true, {}, true, P256},
        {"a pipe", Auto, {}, false, {{"TERM", "xterm"}}, false, P256},
        {"NO_COLOR", Auto, {}, true, {{"NO_COLOR", "1"}}, false, P256},
        {"NO_COLOR empty", Auto, {}, true, {{"NO_COLOR", ""}}, true, P256},
        {"TERM=dumb", Auto, {}, true, {{"TERM", "dumb"}}, false, P256},
        {"FORCE_COLOR into a pipe", Auto, {}, false, {{"FORCE_COLOR", "1"}}, true, P256},
        {"FORCE_COLOR empty", Auto, {}, false, {{"FORCE_COLOR", ""}}, false, P256},
        {"FORCE_COLOR and NO_COLOR", Auto, {}, false, {{"FORCE_COLOR", "1"}, {"NO_COLOR", "1"}}, false, P256},
        {"always wins", ColourMode::Always, {}, false, {{"NO_COLOR", "1"}, {"TERM", "dumb"}}, true, P256},
        {"never wins", ColourMode::Never, {}, true, {{"FORCE_COLOR", "1"}}, false, P256},
        {"COLORTERM=truecolor", Auto, {}, true, {{"COLORTERM", "truecolor"}}, true, True},
        {"COLORTERM=24bit", Auto, {}, true, {{"COLORTERM", "24bit"}}, true, True},
        {"COLORTERM=yes", Auto, {}, true, {{"COLORTERM", "yes"}}, true, P256},
        {"--depth 16", Auto, P16, true, {{"COLORTERM", "truecolor"}}, true, P16},
        {"--depth 24", Auto, True, true, {}, true, True},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TerminalColours chosen =
            ChoosePreviewColours(c.mode, c.depth, c.terminal, [&](const char* name) -> const char* {
                const auto found = c.environment.find(name);
                return found == c.environment.end() ? nullptr : found->second.c_str();
            });
        EXPECT_EQ(chosen.coloured, c.coloured);
        EXPECT_EQ(chosen.depth, c.shownDepth);
    }
}

TEST(NearestOf256, CubeOrGreyRamp) {
    struct Case {
        Rgb colour;
        int entry;
    };
    const Case cases[] = {
        {{0, 0, 0}, 16},        {{255, 255, 255}, 231},
        {{255, 0, 0}, 196},     {{95, 135, 175}, 67},  // on the cube
        {{128, 128, 128}, 244},                        // on the grey ramp
        {{8, 8, 8}, 232},                              // the darkest grey
        {{238, 238, 238}, 255},                        // the lightest grey
        {{115, 0, 0}, 88},                             // halfway between 95 and 135: up
        {{47, 47, 48}, 236},                           // grey 48 is nearer than the cube's 0, 0, 95
        {{100, 20, 200}, 56},                          // 95, 0, 215
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestOf256(ComposeColour(c.colour.red, c.colour.green, c.colour.blue)), c.entry)
            << c.colour.red << "," << c.colour.green << "," << c.colour.blue;
    }
}

TEST(NearestOf16, XtermDefaults) {
    struct Case {
        Rgb colour;
        int code;
    };
    const Case cases[] = {
        {{0, 0, 0}, 30},       {{205, 0, 0}, 31}, {{255, 0, 0}, 91},    {{255, 255, 255}, 97},
        {{128, 128, 128}, 90}, {{0, 0, 255}, 34}, {{250, 250, 10}, 93}, {{20, 200, 190}, 36},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestOf16(ComposeColour(c.colour.red, c.colour.green, c.colour.blue)), c.code)
            << c.colour.red << "," << c.colour.green << "," << c.colour.blue;
    }
}

TEST(ToTerminalCodes, OneCodePerColour) {
    const std::vector<ColourValue> colours = {ComposeColour(255, 0, 0), ComposeColour(255, 0, 0),
                                              ComposeColour(0, 0, 0)};
    std::vector<ColourValue> codes = colours;
    ToTerminalCodes(TerminalDepth::Palette256, codes);
    EXPECT_EQ(codes, (std::vector<ColourValue>{196, 196, 16}));
    codes = colours;
    ToTerminalCodes(TerminalDepth::Palette16, codes);
    EXPECT_EQ(codes, (std::vector<ColourValue>{91, 91, 30}));
    codes = colours;
    ToTerminalCodes(TerminalDepth::TrueColour, codes);
    EXPECT_EQ(codes, colours);
}

}  // namespace
}  // namespace hue

#include "ui/control_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace hue::ui {
namespace {

using enum ControlKind;

// Every control as the window's design gives it, written out here on its own: the table in
// ui/control_table.cpp must agree row for row, so a slip in either shows.
struct Row {
    const char* name;
    ControlKind kind;
    const char* caption;  // UTF-8
    int left, top, width, height, tab;
    bool hidden;
};

// clang-format off
constexpr Row kDesign[] = {
    {"Option5",    Option,  "Underline",            2520, 1200,  975, 255, 34, false},
    {"Option4",    Option,  "None",                 3600, 1200,  735, 195, 33, false},
    {"Option3",    Option,  "Strike ",              3840,  960,  735, 195, 32, false},
    {"Option2",    Option,  "Italic",               3120,  960,  735, 195, 31, false},
    {"Option1",    Option,  "Bold",                 2400,  960,  615, 195, 30, false},
    {"Text2",      TextBox, "",                      120,  120, 2175, 285, 29, true},
    {"blue5",      Slider,  "",                     2400,  720, 1095, 135, 24, false},
    {"green5",     Slider,  "",                     2400,  600, 1095, 135, 23, false},
    {"red5",       Slider,  "",                     2400,  480, 1095, 135, 22, false},
    {"blue4",      Slider,  "",                      120, 2160, 1095, 135, 20, false},
    {"green4",     Slider,  "",                      120, 2040, 1095, 135, 19, false},
    {"red4",       Slider,  "",                      120, 1920, 1095, 135, 18, false},
    {"Text1",      TextBox, "",                     2400, 1440, 2175, 315, 16, false},
    {"blue3",      Slider,  "",                      120, 1680, 1095, 135, 14, false},
    {"red3",       Slider,  "",                      120, 1440, 1095, 135, 13, false},
    {"green3",     Slider,  "",                      120, 1560, 1095, 135, 12, false},
    {"blue2",      Slider,  "",                      120, 1200, 1095, 135, 10, false},
    {"red2",       Slider,  "",                      120,  960, 1095, 135,  9, false},
    {"green2",     Slider,  "",                      120, 1080, 1095, 135,  8, false},
    {"blue1",      Slider,  "",                      120,  720, 1095, 135,  6, false},
    {"green1",     Slider,  "",                      120,  600, 1095, 135,  5, false},
    {"red1",       Slider,  "",                      120,  480, 1095, 135,  4, false},
    {"SSCommand8", Button,  "Minimize",             3480, 2040, 1095, 255, 28, false},
    {"SSCommand7", Button,  "Exit ",                2400, 2040, 1095, 255, 27, false},
    {"SSCommand2", Button,  "Wavy",                 2400, 1800, 1095, 255, 26, false},
    {"color5",     Swatch,  "",                     3480,  480, 1095, 375, 25, false},
    {"color4",     Swatch,  "",                     1200, 1920, 1095, 375, 21, false},
    {"SSCommand1", Button,  "Send Chat",            3480, 1800, 1095, 255, 17, false},
    {"color3",     Swatch,  "",                     1200, 1440, 1095, 375, 15, false},
    {"color2",     Swatch,  "",                     1200,  960, 1095, 375, 11, false},
    {"color1",     Swatch,  "",                     1200,  480, 1095, 375,  7, false},
    {"Label4",     Label,   " Velmor's Hue-Weaver",  840,    0, 2895, 375,  3, false},
    {"Label1",     Label,   "Velmor's Hue-Weaver",   960,  120, 2895, 735,  2, false},
    {"Label3",     Label,   " \xC3\x97",            4320,    0,  255, 255,  1, false},
    {"Label2",     Label,   "\xE2\x80\x93 ",        4080,    0,  255, 255,  0, false},
};
// clang-format on

::testing::AssertionResult MatchesTheDesign(const Row& row, const ControlSpec& control) {
    std::string differences;
    auto compare = [&](const char* what, auto expected, auto actual) {
        if (expected != actual) {
            differences += std::string(" ") + what + " " + ::testing::PrintToString(actual) + " instead of " +
                           ::testing::PrintToString(expected) + ";";
        }
    };
    compare("name", std::string(row.name), std::string(control.name));
    compare("kind", static_cast<int>(row.kind), static_cast<int>(control.kind));
    compare("caption", std::string(row.caption), std::string(control.caption));
    compare("left", row.left, control.left);
    compare("top", row.top, control.top);
    compare("width", row.width, control.width);
    compare("height", row.height, control.height);
    compare("tab index", row.tab, control.tabIndex);
    compare("hidden", row.hidden, control.hidden);
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << row.name << ":" << differences;
}

TEST(ControlTable, EveryRowMatchesTheDesignInStackingOrder) {
    ASSERT_EQ(std::size(kDesign), kControls.size());
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        EXPECT_TRUE(MatchesTheDesign(kDesign[i], kControls[i]));
        EXPECT_EQ(static_cast<std::size_t>(kControls[i].id), i) << kControls[i].name;
    }
}

TEST(ControlTable, TheWindowIs4635By2385TwipsAt1650And1845) {
    EXPECT_EQ(kForm1.caption, "Velmor's Hue-Weaver");
    EXPECT_EQ((std::array{kForm1.left, kForm1.top, kForm1.width, kForm1.height}),
              (std::array{1650, 1845, 4635, 2385}));
    EXPECT_EQ(kForm1.background, 0x400000u);
}

TEST(ControlTable, EachRoleNamesTheControlThatPlaysIt) {
    struct Role {
        const char* role;
        ControlId id;
        ControlKind kind;
        std::string_view caption;
    };
    for (const Role& r :
         {Role{"exit button", kExitButton, Button, "Exit "},
          Role{"minimise button", kMinimizeButton, Button, "Minimize"},
          Role{"send button", kSendButton, Button, "Send Chat"},
          Role{"wavy button", kWavyButton, Button, "Wavy"}, Role{"close box", kCloseBox, Label, " \u00D7"},
          Role{"minimise box", kMinimizeBox, Label, "\u2013 "},
          Role{"title", kTitle, Label, " Velmor's Hue-Weaver"},
          Role{"title's shadow", kTitleShadow, Label, "Velmor's Hue-Weaver"},
          Role{"line to send", kLineToSend, TextBox, ""}, Role{"style tag", kStyleTag, TextBox, ""}}) {
        SCOPED_TRACE(r.role);
        EXPECT_EQ(Spec(r.id).kind, r.kind);
        EXPECT_EQ(Spec(r.id).caption, r.caption);
    }
    EXPECT_TRUE(Spec(kStyleTag).hidden);
    EXPECT_FALSE(Spec(kLineToSend).hidden);
    EXPECT_EQ(Spec(kTitle).textColour, 0xFFFFFFu) << "the white title lies above its black shadow";
    EXPECT_LT(static_cast<std::size_t>(kTitle), static_cast<std::size_t>(kTitleShadow));
    for (const ControlSpec& row : kControls) {
        if (row.kind != Option) continue;
        EXPECT_EQ(row.id, kFirstOption) << "the first option in stacking order opens the group";
        break;
    }
}

TEST(ControlTable, TabIndicesAreDistinct) {
    std::set<int> seen;
    for (const ControlSpec& row : kControls) EXPECT_TRUE(seen.insert(row.tabIndex).second) << row.name;
}

}  // namespace
}  // namespace hue::ui

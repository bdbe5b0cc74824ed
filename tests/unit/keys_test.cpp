#include "ui/keys.h"

#include <gtest/gtest.h>

#include "ui/slider_names.h"

namespace hue::ui {
namespace {

using enum ControlId;

TEST(Keys, WhatEachKeyDoesWhereTheFocusIs) {
    struct Case {
        ControlId focused;
        KeyPress key;
        KeyAction action;
    };
    const Case cases[] = {
        {Text1, {kKeyReturn, false, false, false}, KeyAction::Send},
        {Text1, {kKeyReturn, false, false, true}, KeyAction::Ignore},  // auto-repeat sends nothing more
        {Text1, {kKeyReturn, true, false, false}, KeyAction::Send},
        {Text1, {kKeyReturn, false, true, false}, KeyAction::Default},  // Alt+Enter is the system's
        {Text1, {kKeyA, true, false, false}, KeyAction::SelectAll},
        {Text1, {kKeyA, true, false, true}, KeyAction::SelectAll},
        {Text1, {kKeyA, false, false, false}, KeyAction::Default},  // typing an "a"
        {Text1, {kKeyA, true, true, false}, KeyAction::Default},    // AltGr, on many layouts
        {Text1, {kKeyEscape, false, false, false}, KeyAction::Ignore},
        {Text1, {'B', true, false, false}, KeyAction::Default},
        {red1, {kKeyReturn, false, false, false}, KeyAction::PickColour},
        {blue5, {kKeyReturn, false, false, false}, KeyAction::PickColour},
        {green3, {kKeyReturn, false, false, true}, KeyAction::Ignore},
        {green3, {kKeyReturn, true, false, false}, KeyAction::Default},
        {red1, {kKeyA, true, false, false}, KeyAction::Default},  // Ctrl+A is the text box's alone
        {red1, {kKeyEscape, false, false, false}, KeyAction::Ignore},
        {SSCommand1, {kKeyReturn, false, false, false}, KeyAction::Default},  // the button clicks itself
        {SSCommand7, {kKeyEscape, false, false, false}, KeyAction::Ignore},
        {Option1, {kKeyReturn, false, false, false}, KeyAction::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Spec(c.focused).name) + " key " + std::to_string(c.key.virtualKey) +
                     (c.key.control ? " ctrl" : "") + (c.key.alt ? " alt" : "") +
                     (c.key.repeated ? " repeated" : ""));
        EXPECT_EQ(ActionOfKey(c.focused, c.key), c.action);
    }
}

TEST(SliderNames, NameTheComponentEachSliderFeeds) {
    const std::pair<ControlId, std::string> cases[] = {
        {red2, "Colour 2 \u00B7 green 128"},
        {green2, "Colour 2 \u00B7 red 128"},
        {blue2, "Colour 2 \u00B7 blue 128"},
        {red5, "Colour 5 \u00B7 green 128"},
        {blue1, "Colour 1 \u00B7 blue 128"},
        {Text1, ""},
        {color2, ""},
    };
    for (const auto& [slider, name] : cases) EXPECT_EQ(SliderName(slider, 128), name);
    EXPECT_EQ(SliderName(green4, 0), "Colour 4 \u00B7 red 0");
    EXPECT_EQ(SliderName(green4, 255), "Colour 4 \u00B7 red 255");
}

}  // namespace
}  // namespace hue::ui

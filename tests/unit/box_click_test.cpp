#include "ui/box_click.h"

#include <gtest/gtest.h>

namespace hue::ui {
namespace {

using Hit = std::optional<ControlId>;

TEST(BoxClick, APressAndAReleaseOnTheSameBoxClickIt) {
    for (ControlId box : {kMinimizeBox, kCloseBox, ControlId::color1, ControlId::color5}) {
        SCOPED_TRACE(Spec(box).name);
        BoxClick click;
        ASSERT_TRUE(click.Press(box));
        EXPECT_TRUE(click.Pressed());
        EXPECT_EQ(click.Release(box), box);
        EXPECT_FALSE(click.Pressed());
        EXPECT_EQ(click.Release(box), std::nullopt) << "one press, one click";
    }
}

TEST(BoxClick, OnlyTheBoxesAndSwatchesTakeAPress) {
    for (const Hit hit : {Hit{}, Hit{kTitle}, Hit{kTitleShadow}}) {
        SCOPED_TRACE(hit ? Spec(*hit).name : "the bare surface");
        BoxClick click;
        EXPECT_FALSE(click.Press(hit));
        EXPECT_FALSE(click.Pressed());
        EXPECT_EQ(click.Release(hit), std::nullopt);
    }
}

TEST(BoxClick, ReleasedElsewhereOrAfterTheMouseWasTakenAwayIsNoClick) {
    struct Case {
        const char* what;
        Hit releasedOn;
        bool captureLost;
    };
    for (const Case& c :
         {Case{"released on the other box", kMinimizeBox, false},
          Case{"released on a swatch", ControlId::color2, false},
          Case{"released on the bare surface", Hit{}, false}, Case{"released on a title", kTitle, false},
          Case{"the mouse taken away first", kCloseBox, true}}) {
        SCOPED_TRACE(c.what);
        BoxClick click;
        ASSERT_TRUE(click.Press(kCloseBox));
        if (c.captureLost) click.CaptureLost();
        EXPECT_EQ(click.Release(c.releasedOn), std::nullopt);
        EXPECT_FALSE(click.Pressed());
    }
}

}  // namespace
}  // namespace hue::ui

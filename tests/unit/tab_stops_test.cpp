#include "ui/tab_stops.h"

#include <gtest/gtest.h>

namespace hue::ui {
namespace {

using enum ControlId;

// The stops in tab order, written out from the window's tab column; the option group last.
const std::vector<ControlId> kStopsBeforeTheOptions = {
    red1,       green1, blue1,  green2, red2, blue2,  green3, red3,       blue3,      Text1,
    SSCommand1, red4,   green4, blue4,  red5, green5, blue5,  SSCommand2, SSCommand7, SSCommand8};

std::vector<ControlId> StopsEndingWith(ControlId option) {
    std::vector<ControlId> stops = kStopsBeforeTheOptions;
    stops.push_back(option);
    return stops;
}

TEST(TabStops, TheOptionGroupIsOneStopAtTheSelectedOptionOrTheFirst) {
    EXPECT_EQ(TabStops(std::nullopt), StopsEndingWith(Option1));
    for (ControlId option : {Option1, Option2, Option3, Option4, Option5})
        EXPECT_EQ(TabStops(option), StopsEndingWith(option)) << Spec(option).name;
}

TEST(TabStops, TabAndShiftTabGoRoundTheStops) {
    struct Case {
        std::optional<ControlId> focused;
        bool backwards;
        std::optional<ControlId> selected;
        ControlId expected;
    };
    const Case cases[] = {
        {red1, false, std::nullopt, green1},
        {blue3, false, std::nullopt, Text1},
        {SSCommand8, false, std::nullopt, Option1},
        {SSCommand8, false, Option3, Option3},
        {Option1, false, std::nullopt, red1},
        {Option3, false, Option3, red1},
        {red1, true, std::nullopt, Option1},
        {red1, true, Option5, Option5},
        {Option5, true, Option5, SSCommand8},
        // An option that has the focus without being selected holds the group's place.
        {Option2, false, std::nullopt, red1},
        {Option2, true, Option4, SSCommand8},
        // No focus, or the focus somewhere Tab never stops: the first stop.
        {std::nullopt, false, Option4, red1},
        {std::nullopt, true, std::nullopt, red1},
        {Text2, false, std::nullopt, red1},
        {Label1, false, std::nullopt, red1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.focused ? Spec(*c.focused).name : "no focus")
                                          << (c.backwards ? " Shift+Tab" : " Tab") << ", selected "
                                          << (c.selected ? Spec(*c.selected).name : "none"));
        EXPECT_EQ(Spec(NextTabStop(c.focused, c.backwards, c.selected)).name, Spec(c.expected).name);
    }
}

TEST(TabStops, ArrowKeysGoRoundTheOptionsInTabOrder) {
    const std::vector<ControlId> round = {Option1, Option2, Option3, Option4, Option5, Option1};
    for (std::size_t i = 0; i + 1 < round.size(); ++i) {
        EXPECT_EQ(OptionAfterArrow(round[i], true), round[i + 1]) << Spec(round[i]).name;
        EXPECT_EQ(OptionAfterArrow(round[i + 1], false), round[i]) << Spec(round[i + 1]).name;
    }
}

}  // namespace
}  // namespace hue::ui

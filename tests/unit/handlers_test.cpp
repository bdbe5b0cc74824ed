#include "ui/handlers.h"

#include <gtest/gtest.h>

#include "fade/announcement.h"
#include "fade/five_colour_fade.h"
#include "tests/unit/fake_form.h"
#include "tests/unit/text_helpers.h"
#include "tests/unit/worked_example.h"

namespace hue::ui {
namespace {

using test::FakeForm;
using test::ProgramEnded;
using enum ControlId;

std::string Ansi(std::u32string_view text) {
    test::FakeChatLink chat;
    return chat.client.Utf8ToAnsi(AnnouncementMarkup(text));
}

TEST(ColourPickers, SliderNamedRedFeedsGreenAndOnlyItsOwnSwatchChanges) {
    struct Case {
        int top, middle, bottom;
        ColourValue colour;
    };
    for (const Case& c : {Case{255, 0, 0, 0x00FF00}, Case{0, 255, 0, 0x0000FF}, Case{0, 0, 255, 0xFF0000},
                          Case{64, 128, 32, 0x204080}, Case{0, 0, 0, 0}, Case{255, 255, 255, 0xFFFFFF}}) {
        test::FakeControls controls;
        controls.backColours[color1] = 0x123456;
        controls.sliders = {{red2, c.top}, {green2, c.middle}, {blue2, c.bottom}};
        OnSliderChanged(controls, green2);
        EXPECT_EQ(controls.backColours[color2], c.colour);
        EXPECT_EQ(controls.backColours[color1], 0x123456u);
        EXPECT_EQ(controls.backColours.size(), 2u);
    }
}

// The dialog opens at the swatch's colour with the five swatches as custom colours; OK sets the
// group's sliders so the swatch shows the colour chosen, and Cancel changes nothing.
TEST(ColourPickers, ColourDialogStartsAtTheSwatchAndOkSetsItsSliders) {
    struct Case {
        std::optional<ColourValue> answer;
        int top, middle, bottom;  // the group's sliders afterwards
    };
    const Case cases[] = {
        {0x204080, 64, 128, 32},  // red 0x80 from the middle slider, green 0x40 from the top one
        {0x0000FF, 0, 255, 0},
        {0xFFFFFF, 255, 255, 255},
        {std::nullopt, 1, 2, 3},
    };
    for (const Case& c : cases) {
        FakeForm form;
        for (std::size_t k = 0; k < 5; ++k) form.backColours[kColourGroups[k].swatch] = kStartupPalette[k];
        form.sliders = {{red3, 1}, {green3, 2}, {blue3, 3}};
        form.backColours[color3] = ComposeColour(2, 1, 3);
        const auto others = form.backColours;
        form.answer = c.answer;
        OnClick(form, color3);
        ASSERT_EQ(form.opened.size(), 1u);
        EXPECT_EQ(form.opened[0].initial, ComposeColour(2, 1, 3));
        EXPECT_EQ(form.opened[0].custom,
                  (Palette{kStartupPalette[0], kStartupPalette[1], ComposeColour(2, 1, 3), kStartupPalette[3],
                           kStartupPalette[4]}));
        EXPECT_EQ(form.sliders[red3], c.top);
        EXPECT_EQ(form.sliders[green3], c.middle);
        EXPECT_EQ(form.sliders[blue3], c.bottom);
        EXPECT_EQ(form.backColours[color3], c.answer.value_or(ComposeColour(2, 1, 3)));
        for (ControlId swatch : {color1, color2, color4, color5})
            EXPECT_EQ(form.backColours[swatch], others.at(swatch));
    }
}

// Enter on any slider opens its own group's dialog; Enter in Text1 sends the line once.
TEST(ColourPickers, EnterOnASliderOpensItsGroupsDialog) {
    for (std::size_t group = 0; group < 5; ++group) {
        const ColourGroup& g = kColourGroups[group];
        for (ControlId slider : {g.top, g.middle, g.bottom}) {
            FakeForm form;
            for (std::size_t k = 0; k < 5; ++k)
                form.backColours[kColourGroups[k].swatch] = ComposeColour(0, 0, int(k));
            form.answer = 0x010203;
            OnKeyAction(form, slider, ActionOfKey(slider, {kKeyReturn, false, false, false}));
            ASSERT_EQ(form.opened.size(), 1u);
            EXPECT_EQ(form.opened[0].initial, ComposeColour(0, 0, int(group)));
            EXPECT_EQ(form.backColours[g.swatch], 0x010203u);
            EXPECT_TRUE(form.Posted().empty());
        }
    }
}

TEST(SendActions, EnterInText1SendsWhatSendChatSends) {
    FakeForm form;
    for (std::size_t k = 0; k < 5; ++k) form.backColours[kColourGroups[k].swatch] = kStartupPalette[k];
    form.texts[kLineToSend] = test::T(test::kHelloWorld);
    form.texts[kStyleTag] = U"<b>";
    OnKeyAction(form, Text1, ActionOfKey(Text1, {kKeyReturn, false, false, false}));
    OnKeyAction(form, Text1, ActionOfKey(Text1, {kKeyReturn, false, false, true}));
    OnKeyAction(form, Text1, ActionOfKey(Text1, {kKeyEscape, false, false, false}));
    EXPECT_EQ(form.Posted(), std::vector<std::string>{"<b>" + std::string(test::kHelloWorldFaded)});
    EXPECT_TRUE(form.opened.empty());
}

TEST(StyleOptions, EachOptionPutsItsTagIntoText2) {
    FakeForm form;
    const std::pair<ControlId, Text> cases[] = {{Option1, U"<b>"}, {Option2, U"<i>"}, {Option3, U"<s>"},
                                                {Option5, U"<u>"}, {Option4, U""},    {Option4, U""}};
    for (const auto& [option, tag] : cases) {
        form.ChooseOption(option);
        EXPECT_EQ(form.texts[Text2], tag);
    }
}

// On Windows a radio button reports BN_CLICKED when it merely gets the focus, selected or not; only
// an option that is the selected one may set the style.
TEST(StyleOptions, ClickReportedByAnOptionThatIsNotSelectedChangesNothing) {
    for (const std::optional<ControlId> selected : {std::optional<ControlId>{}, std::optional{Option1}}) {
        SCOPED_TRACE(selected ? "Bold selected" : "none selected");
        FakeForm form;
        form.texts[Text1] = U"a";
        if (selected) form.ChooseOption(*selected);
        const Text before = form.texts[Text2];
        for (ControlId other : {Option2, Option3, Option4, Option5}) OnClick(form, other);
        EXPECT_EQ(form.texts[Text2], before);
        OnClick(form, SSCommand1);
        EXPECT_EQ(form.Posted().back(), (selected ? "<b>" : "") + std::string("<Font Color=#000000>a"));
    }
}

TEST(SendActions, WorkedExample) {
    FakeForm form;
    for (std::size_t k = 0; k < 5; ++k) form.backColours[kColourGroups[k].swatch] = kStartupPalette[k];
    form.texts[kLineToSend] = test::T(test::kHelloWorld);
    form.texts[kStyleTag] = U"<b>";
    OnClick(form, kSendButton);
    OnClick(form, kWavyButton);
    OnClick(form, kWavyButton);
    const std::string bold = "<b>";
    EXPECT_EQ(form.Posted(), (std::vector<std::string>{bold + std::string(test::kHelloWorldFaded),
                                                       bold + std::string(test::kHelloWorldWavy),
                                                       bold + std::string(test::kHelloWorldWavy)}));
    EXPECT_EQ(form.texts[kLineToSend], test::T(test::kHelloWorld));
}

TEST(SendActions, EmptyTextSendsTheStyleTagAlone) {
    FakeForm form;
    OnClick(form, SSCommand1);
    form.texts[Text2] = U"<u>";
    OnClick(form, SSCommand1);
    EXPECT_EQ(form.Posted(), (std::vector<std::string>{"", "<u>"}));
}

TEST(SendActions, StyleChosenDuringTheFadeCountsButColoursChangedThenDoNot) {
    FakeForm form;
    form.texts[Text1] = U"a";
    form.backColours[color2] = 0x0000FF;
    form.pendingEvents.push_back([&] {
        form.texts[Text2] = U"<i>";
        form.backColours[color2] = 0x00FF00;
    });
    OnClick(form, SSCommand1);
    EXPECT_EQ(form.Posted(), (std::vector<std::string>{"<i><Font Color=#FF0000>a"}));
}

TEST(SendActions, SecondPressDuringTheFadeSendsFirst) {
    FakeForm form;
    form.texts[Text1] = U"first";
    form.pendingEvents.push_back([&] {
        const Text saved = form.texts[Text1];
        form.texts[Text1] = U"x";
        OnClick(form, SSCommand1);
        form.texts[Text1] = saved;
    });
    OnClick(form, SSCommand1);
    const auto posted = form.Posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0], "<Font Color=#000000>x");
    EXPECT_EQ(posted[1].size(), 5u * 21);
}

// Each way a press can fail to post its line shows its notice, posts nothing and leaves Text1 as it was.
TEST(SendActions, ALineThatCannotBePostedIsRefusedWithANotice) {
    struct Row {
        std::string name;
        std::size_t length;
        bool wavy;
        bool hung;
        bool outOfMemory;
        std::optional<Notice> notice;
        bool textRefused = false;  // by the input box, as an edit control short of room answers
    };
    const std::size_t plainLongest = (kLongestLineBytes - 3) / 21;     // after the "<b>" style tag
    const std::size_t wavyLongest = (kLongestLineBytes - 3) * 2 / 53;  // 26.5 bytes per character
    const Row rows[] = {
        {"longest plain line", plainLongest, false, false, false, std::nullopt},
        {"one more character, refused after the fade", plainLongest + 1, false, false, false,
         Notice::TooLong},
        {"refused before the fade", kLongestLineBytes / 21 + 1, false, false, false, Notice::TooLong},
        {"longest wavy line", wavyLongest, true, false, false, std::nullopt},
        {"wavy, one more character", wavyLongest + 1, true, false, false, Notice::TooLong},
        {"client does not answer", 5, false, true, false, Notice::NotAnswered},
        {"input box does not take the text", 5, false, false, false, Notice::NotTaken, true},
        {"no memory for the fade", 5, false, false, true, Notice::OutOfMemory},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeForm form;
        form.texts[Text1] = Text(row.length, U'x');
        form.texts[Text2] = U"<b>";
        form.client.At(form.client.InputBoxOf(form.room)).hung = row.hung;
        form.client.At(form.client.InputBoxOf(form.room)).refusesText = row.textRefused;
        form.failAllocation = row.outOfMemory;
        EXPECT_NO_THROW(OnClick(form, row.wavy ? SSCommand2 : SSCommand1));
        EXPECT_EQ(form.notices, row.notice ? std::vector<Notice>{*row.notice} : std::vector<Notice>{});
        EXPECT_EQ(form.Posted().size(), row.notice ? 0u : 1u);
        if (!row.notice) {
            EXPECT_LE(form.Posted()[0].size(), kLongestLineBytes);
        }
        EXPECT_EQ(form.texts[Text1], Text(row.length, U'x'));
    }
}

// The handlers only hand lines over: no message reaches the client from the window's thread, so a
// slow or hung client never stops the window.
TEST(SendActions, HandlersNeverWaitForTheClient) {
    FakeForm form;
    form.deliver = false;
    form.texts[Text1] = U"hi";
    OnLoad(form);
    OnClick(form, SSCommand1);
    EXPECT_THROW(OnClick(form, SSCommand7), ProgramEnded);
    EXPECT_EQ(form.queued.size(), 7u);
    EXPECT_TRUE(form.client.AllMessages().empty());
    EXPECT_TRUE(form.client.timeouts.empty());
}

TEST(StartUp, AnnouncesThenPlacesPaintsRaisesAndSetsTheDefaults) {
    FakeForm form;
    OnLoad(form);
    std::vector<std::string> expected = {
        "Wait until 100", "Line " + Ansi(U"\u2022 Velmor's Hue-Weaver"), "Wait until 1000",
        "Line " + Ansi(U"\u2022 Status: Loaded"), "Wait until 1700", "Line " + Ansi(U"\u2022 User: Jo"),
        "Left", "Top", "DrawStyle 6", "DrawMode 13", "ScaleMode 3", "DrawWidth 2", "ScaleHeight 256", "Boxes",
        "Topmost",
        // Middle, top and bottom slider of each group, groups 1 to 5.
        "green1 0", "red1 0", "blue1 255", "green2 0", "red2 255", "blue2 0", "green3 0", "red3 0",
        "blue3 255", "green4 0", "red4 255", "blue4 0", "green5 0", "red5 0", "blue5 255"};
    EXPECT_EQ(form.calls, expected);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(form.backColours[kColourGroups[k].swatch], kStartupPalette[k]) << "colour group " << k + 1;
    EXPECT_TRUE(form.texts[Text2].empty());
}

TEST(StartUp, WithoutAClientTakesThePausesAndSendsNothing) {
    FakeForm form;
    form.client = test::FakeWindowTree{};
    OnLoad(form);
    EXPECT_TRUE(form.client.AllMessages().empty());
    EXPECT_EQ(std::chrono::duration<double>(form.now - Clock::time_point{}).count(), 1.7);
}

TEST(Shutdown, AnnouncesWithTheScreenNameReadAgainAndEnds) {
    FakeForm form;
    form.client
        .At(form.client.FindWindowExA(
            form.client.FindWindowExA(form.client.FindWindowA("AOL Frame25", nullptr), 0, "MDIClient",
                                      nullptr),
            0, "AOL Child", nullptr))
        .caption = "Welcome, Ann!";
    EXPECT_THROW(OnClick(form, SSCommand7), ProgramEnded);
    EXPECT_EQ(form.Posted(),
              (std::vector<std::string>{Ansi(U"\u2022 Velmor's Hue-Weaver"), Ansi(U"\u2022 Status: Unloaded"),
                                        Ansi(U"\u2022 User: Ann")}));
    EXPECT_EQ(form.calls.back(), "EndProgram");
}

TEST(Shutdown, LineSentDuringAPauseLandsBetweenTheAnnouncements) {
    FakeForm form;
    form.texts[Text1] = U"hi";
    form.pendingEvents.push_back([&] { form.pendingEvents.push_back([&] { OnClick(form, SSCommand1); }); });
    EXPECT_THROW(OnClick(form, Label3), ProgramEnded);
    const auto posted = form.Posted();
    ASSERT_EQ(posted.size(), 4u);
    EXPECT_EQ(posted[0], Ansi(U"\u2022 Velmor's Hue-Weaver"));
    EXPECT_EQ(posted[1].size(), 2u * 21);
}

TEST(Shutdown, SecondExitDuringAPauseEndsTheProgram) {
    FakeForm form;
    form.pendingEvents.push_back([&] { OnClick(form, Label3); });
    EXPECT_THROW(OnClick(form, SSCommand7), ProgramEnded);
    // The nested shutdown ran whole; the first never went on.
    EXPECT_EQ(form.Posted().size(), 3u);
}

TEST(Pause, WaitsForTheDeadlineWithoutSpinning) {
    test::FakeEventLoop events;
    Pause(events, 0.7);
    EXPECT_EQ(std::chrono::duration<double>(events.now - Clock::time_point{}).count(), 0.7);
    EXPECT_EQ(events.waits, 1);
    EXPECT_EQ(events.processed, 1);
    Pause(events, 0);
    EXPECT_EQ(events.processed, 1) << "a pause of 0 returns at once";
}

TEST(Chrome, DragReleasesTheCaptureThenMovesWithTheMouse) {
    for (std::optional<ControlId> target :
         {std::optional<ControlId>{}, std::optional{Label1}, std::optional{Label4}}) {
        SCOPED_TRACE(target ? Spec(*target).name : "the bare surface");
        test::FakeChrome chrome;
        OnSurfaceMouseDown(chrome, target);
        const std::uintptr_t move = static_cast<std::uintptr_t>(static_cast<std::intptr_t>(-4078));
        EXPECT_EQ(chrome.calls,
                  (std::vector<std::string>{"ReleaseMouseCapture", "SysCommand " + std::to_string(move)}));
        EXPECT_EQ(move & 0xFFF0, 0xF010u);
    }
    for (ControlId target : {color1, color5, Label2, Label3}) {
        SCOPED_TRACE(Spec(target).name);
        test::FakeChrome chrome;
        OnSurfaceMouseDown(chrome, target);
        EXPECT_TRUE(chrome.calls.empty());
    }
}

TEST(Chrome, MinimiseFromTheBoxAndTheButton) {
    for (ControlId control : {kMinimizeBox, kMinimizeButton}) {
        SCOPED_TRACE(Spec(control).name);
        FakeForm form;
        OnClick(form, control);
        EXPECT_EQ(form.calls, std::vector<std::string>{"Minimise"});
        EXPECT_TRUE(form.Posted().empty());
    }
}

TEST(Chrome, CentresInSinglePrecisionOverTheWholeScreen) {
    test::FakeChrome chrome;
    chrome.screen = {12000, 9000};
    CentreWindow(chrome);
    EXPECT_EQ(chrome.left, 3682.5f);
    EXPECT_EQ(chrome.top, 3307.5f);
    EXPECT_EQ(chrome.calls, (std::vector<std::string>{"Left", "Top"}));
    chrome.screen = {3000, 2000};
    CentreWindow(chrome);
    EXPECT_LT(chrome.left, 0);
}

TEST(Chrome, GradientDrawsTheBandsEvenWhenASettingIsRefused) {
    test::FakeSurface surface;
    surface.refuseDrawStyle = true;
    PaintGradient(surface, 15360);
    EXPECT_EQ(surface.calls, (std::vector<std::string>{"DrawStyle 6", "DrawMode 13", "ScaleMode 3",
                                                       "DrawWidth 2", "ScaleHeight 256", "Boxes"}));
    ASSERT_EQ(surface.boxes.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        const auto& box = surface.boxes[static_cast<std::size_t>(i)];
        EXPECT_EQ(box.y1, static_cast<float>(i));
        EXPECT_EQ(box.y2, static_cast<float>(i - 1));
        EXPECT_EQ(box.x2, 15360.0f);
        EXPECT_EQ(box.colour, ComposeColour(0, 0, 255 - i));
    }
}

}  // namespace
}  // namespace hue::ui

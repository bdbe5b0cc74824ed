#include <gtest/gtest.h>

#include "client/chat_line.h"
#include "client/client_windows.h"
#include "client/code_page_text.h"
#include "fade/announcement.h"
#include "fade/five_colour_fade.h"
#include "tests/common/code_page_cases.h"
#include "tests/unit/fake_window_tree.h"

namespace hue {
namespace {

using test::FakeWindowTree;
using test::ReceivedMessage;

class ClientBridge : public ::testing::Test {
  protected:
    FakeWindowTree tree;
    WindowHandle mdi = tree.AddClient();

    std::vector<ReceivedMessage> Received(WindowHandle window) { return tree.At(window).received; }
    static std::vector<ReceivedMessage> Posted(const std::string& ansi) {
        return {{kWmSetText, 0, ansi}, {kWmChar, kEnterCharacter, ""}};
    }
};

TEST_F(ClientBridge, FindsTheTopmostWindowWithAllFourChildClasses) {
    // A decoy without "_AOL_Static" stands above the rooms; a "RICHCNTL" nested deeper does not count.
    const WindowHandle decoy = tree.Add(mdi, "AOL Child", "Decoy");
    tree.Add(decoy, "RICHCNTL");
    tree.Add(decoy, "_AOL_Listbox");
    const WindowHandle icon = tree.Add(decoy, "_AOL_Icon");
    tree.Add(icon, "_AOL_Static");
    const WindowHandle upper = tree.AddChatRoom(mdi, "Upper");
    tree.AddChatRoom(mdi, "Lower");
    EXPECT_EQ(FindChatRoom(tree), upper);
}

TEST_F(ClientBridge, NoClientOrNoRoomGivesZero) {
    EXPECT_EQ(FindChatRoom(tree), 0u);
    FakeWindowTree empty;
    EXPECT_EQ(FindChatRoom(empty), 0u);
    EXPECT_EQ(GetScreenName(empty), "");
    FakeWindowTree frameOnly;
    frameOnly.Add(0, "AOL Frame25");
    EXPECT_EQ(FindChatRoom(frameOnly), 0u);
}

TEST_F(ClientBridge, LooksUpAfreshEveryTime) {
    EXPECT_EQ(FindChatRoom(tree), 0u);
    const WindowHandle room = tree.AddChatRoom(mdi);
    EXPECT_EQ(FindChatRoom(tree), room);
}

TEST_F(ClientBridge, ReadsTheScreenNameFromTheWelcomeWindowWhereverItStands) {
    struct Case {
        std::vector<std::string> captions;
        std::string name;
    };
    const Case cases[] = {
        {{"Welcome, Jo!"}, "Jo"},
        {{"Lobby", "Mail", "Welcome, Jo!"}, "Jo"},
        {{"Welcome, !"}, ""},
        {{"Welcome, Jo! Hi!"}, "Jo"},
        {{"welcome, Jo!", " Welcome, Jo!", "Welcome, Ann!"}, "Ann"},
        {{"welcome, Jo!"}, ""},
        {{"Welcome, Jo"}, "Jo"},  // no "!": the rest of the caption
        {{"Welcome, "}, ""},
        {{"Welcome, Jos\xE9!"}, "Jos\xC3\xA9"},  // ANSI in, UTF-8 out
        {{}, ""},
    };
    for (const Case& c : cases) {
        FakeWindowTree windows;
        const WindowHandle parent = windows.AddClient();
        for (const std::string& caption : c.captions) windows.Add(parent, "AOL Child", caption);
        EXPECT_EQ(GetScreenName(windows), c.name) << ::testing::PrintToString(c.captions);
    }
}

TEST_F(ClientBridge, CaptionIsExactlyWhatTheWindowHolds) {
    const WindowHandle window = tree.Add(mdi, "AOL Child", "abc");
    EXPECT_EQ(GetWindowCaption(tree, window), "abc");
    EXPECT_EQ(GetWindowCaption(tree, 0), "");
    EXPECT_EQ(GetWindowCaption(tree, tree.Add(mdi, "AOL Child")), "");
}

TEST_F(ClientBridge, CaptionThatChangesBetweenTheTwoReads) {
    const WindowHandle grows = tree.Add(mdi, "AOL Child", "Welcome, Jo!");
    tree.At(grows).afterLengthRead = [](auto& window) { window.caption = "Welcome, Joanna!"; };
    EXPECT_EQ(GetWindowCaption(tree, grows), "Welcome, Joa");  // cut to the twelve bytes first reported

    const WindowHandle shrinks = tree.Add(mdi, "AOL Child", "Welcome, Joanna!");
    tree.At(shrinks).afterLengthRead = [](auto& window) { window.caption = "Welcome, Jo"; };
    const std::string caption = GetWindowCaption(tree, shrinks);
    EXPECT_EQ(caption, "Welcome, Jo");
    EXPECT_EQ(caption.find('\0'), std::string::npos);
}

TEST_F(ClientBridge, ShrunkenWelcomeCaptionPutsNoNulsInTheName) {
    const WindowHandle welcome = tree.Add(mdi, "AOL Child", "Welcome, Joanna!");
    tree.At(welcome).afterLengthRead = [](auto& window) { window.caption = "Welcome, Jo"; };
    EXPECT_EQ(GetScreenName(tree), "Jo");
}

TEST_F(ClientBridge, TheInputBoxIsTheRoomsSecondRichcntl) {
    const WindowHandle room = tree.Add(mdi, "AOL Child", "Lobby");
    tree.Add(room, "_AOL_Static");
    const WindowHandle conversation = tree.Add(room, "RICHCNTL");
    tree.Add(conversation, "RICHCNTL");  // a grandchild does not count
    tree.Add(room, "_AOL_Listbox");
    EXPECT_EQ(FindInputBox(tree, room), 0u) << "one RICHCNTL is no input box";
    const WindowHandle input = tree.Add(room, "RICHCNTL");
    tree.Add(room, "RICHCNTL");
    EXPECT_EQ(FindInputBox(tree, room), input);
    EXPECT_EQ(FindInputBox(tree, 0), 0u);
}

TEST_F(ClientBridge, SendsTheLineToTheSecondRichEditThenEnter) {
    const WindowHandle room = tree.AddChatRoom(mdi);
    SendChatLine(tree, "<b>hello");
    const WindowHandle second = tree.At(room).children[1];  // as AddChatRoom made them
    EXPECT_EQ(Received(second), Posted("<b>hello"));
    EXPECT_EQ(tree.AllMessages().size(), 2u) << "nothing else is touched";
}

TEST_F(ClientBridge, EmptyLineStillPressesEnter) {
    const WindowHandle room = tree.AddChatRoom(mdi);
    SendChatLine(tree, "");
    EXPECT_EQ(Received(tree.InputBoxOf(room)), Posted(""));
}

TEST_F(ClientBridge, TopmostOfTwoRoomsGetsTheLine) {
    const WindowHandle upper = tree.AddChatRoom(mdi, "Upper");
    const WindowHandle lower = tree.AddChatRoom(mdi, "Lower");
    SendChatLine(tree, "hi");
    EXPECT_EQ(Received(tree.InputBoxOf(upper)), Posted("hi"));
    EXPECT_TRUE(Received(tree.InputBoxOf(lower)).empty());
}

TEST_F(ClientBridge, NothingIsSentWithoutRoomOrInputBox) {
    SendChatLine(tree, "hi");
    const WindowHandle room = tree.Add(mdi, "AOL Child", "Half a room");
    tree.Add(room, "RICHCNTL");
    tree.Add(room, "_AOL_Listbox");
    tree.Add(room, "_AOL_Icon");
    tree.Add(room, "_AOL_Static");
    SendChatLine(tree, "hi");
    EXPECT_TRUE(tree.AllMessages().empty());
}

TEST_F(ClientBridge, LongLinesGoWhole) {
    const WindowHandle room = tree.AddChatRoom(mdi);
    const std::string line(700'000, 'x');
    SendChatLine(tree, line);
    EXPECT_EQ(Received(tree.InputBoxOf(room)), Posted(line));
}

// The code page belongs to the window system (its real conversion is checked under Wine); the
// bridge's part is to convert every line once on the way out and every caption once on the way in.
class RecodingTree : public FakeWindowTree {
  public:
    // Marks a line as converted; a second conversion would show as a second pair of brackets.
    std::string Utf8ToAnsi(std::string_view utf8) override { return "[" + std::string(utf8) + "]"; }
    // Spells out every byte above ASCII and leaves ASCII, which the caption's scan needs, as it is.
    std::string AnsiToUtf8(std::string_view ansi) override {
        std::string utf8;
        for (const char byte : ansi) {
            const auto b = static_cast<unsigned char>(byte);
            utf8 += b < 0x80 ? std::string(1, byte) : "<" + std::to_string(b) + ">";
        }
        return utf8;
    }
};

TEST(ClientBridgeText, LinesGoOutAndNamesComeInThroughTheWindowSystemsConversion) {
    RecodingTree windows;
    const WindowHandle mdi = windows.AddClient();
    windows.Add(mdi, "AOL Child", "Welcome, Jos\xE9!");
    const WindowHandle room = windows.AddChatRoom(mdi);
    SendChatLine(windows, "\xE2\x80\xA2 caf\xC3\xA9");
    EXPECT_EQ(windows.At(windows.InputBoxOf(room)).received,
              (std::vector<ReceivedMessage>{{kWmSetText, 0, "[\xE2\x80\xA2 caf\xC3\xA9]"},
                                            {kWmChar, kEnterCharacter, ""}}));
    EXPECT_EQ(GetScreenName(windows), "Jos<233>");
}

TEST_F(ClientBridge, TextCrossesInTheAnsiCodePage) {
    const WindowHandle room = tree.AddChatRoom(mdi);
    SendChatLine(tree, "\xE2\x80\xA2 caf\xC3\xA9 \xE2\x98\x83");  // bullet, e-acute, a snowman it lacks
    EXPECT_EQ(Received(tree.InputBoxOf(room)), Posted("\x95 caf\xE9 &#9731;"));
}

constexpr auto kPatience = static_cast<unsigned>(kClientPatience.count());

TEST_F(ClientBridge, EachMessageWaitsThePatienceAndAHungBoxGetsNoEnter) {
    const WindowHandle room = tree.AddChatRoom(mdi);
    EXPECT_EQ(SendChatLine(tree, "hi"), Delivery::Posted);
    EXPECT_EQ(tree.timeouts, (std::vector<unsigned>{kPatience, kPatience}));
    tree.At(tree.InputBoxOf(room)).hung = true;
    EXPECT_EQ(SendChatLine(tree, "again"), Delivery::NotAnswered);
    EXPECT_EQ(tree.AllMessages().size(), 2u) << "no Enter after text that did not go in";
}

// Whether the client had begun the text when the wait ran out (so it goes in later) or had not
// taken it yet (so it was withdrawn), no Enter follows it, and the next line is posted once.
TEST_F(ClientBridge, NoEnterFollowsTextThatWasNotAnsweredInTime) {
    for (const bool begun : {true, false}) {
        SCOPED_TRACE(begun ? "begun" : "withdrawn");
        FakeWindowTree windows;
        const WindowHandle room = windows.AddChatRoom(windows.AddClient());
        FakeWindowTree::Window& input = windows.At(windows.InputBoxOf(room));
        input.answersAfter = kPatience + 5'000;
        input.begunWhenWaitEnds = begun;
        EXPECT_EQ(SendChatLine(windows, "late"), Delivery::NotAnswered);
        input.answersAfter = kPatience - 10'000;  // slow, within the patience
        EXPECT_EQ(SendChatLine(windows, "next"), Delivery::Posted);
        std::vector<ReceivedMessage> expected = Posted("next");
        if (begun) expected.insert(expected.begin(), {kWmSetText, 0, "late"});
        EXPECT_EQ(windows.At(windows.InputBoxOf(room)).received, expected);
    }
}

TEST_F(ClientBridge, WhatBecameOfTheLineIsReported) {
    EXPECT_EQ(SendChatLine(tree, "hi"), Delivery::NoChatRoom);
    const WindowHandle room = tree.AddChatRoom(mdi);
    const WindowHandle input = tree.InputBoxOf(room);
    EXPECT_EQ(DeliverChatLine(tree, "hi", std::chrono::milliseconds(5)), Delivery::Posted);
    EXPECT_EQ(tree.timeouts.back(), 5u);
    // A box that does not take the text gets no Enter, which would post what it held before.
    tree.At(input).refusesText = true;
    EXPECT_EQ(SendChatLine(tree, "refused"), Delivery::NotTaken);
    EXPECT_EQ(tree.At(input).received.back(), (ReceivedMessage{kWmSetText, 0, "refused"}));
    tree.At(input).refusesText = false;
    tree.At(input).hung = true;
    EXPECT_EQ(SendChatLine(tree, "hi"), Delivery::NotAnswered);
    // A box that is gone by the time its message fails: the room was closed, nobody to tell.
    struct ClosingTree : FakeWindowTree {
        std::optional<std::intptr_t> SendMessageTimeoutA(WindowHandle window, unsigned, std::uintptr_t,
                                                         std::intptr_t, unsigned, unsigned) override {
            Remove(window);
            return std::nullopt;
        }
    } closing;
    closing.AddChatRoom(closing.AddClient());
    EXPECT_EQ(SendChatLine(closing, "hi"), Delivery::RoomClosed);
}

TEST_F(ClientBridge, LinesUpToTheBoundGoAndLongerOnesAreRefusedWhole) {
    const WindowHandle room = tree.AddChatRoom(mdi);
    const std::string longest(kLongestLineBytes, 'x');
    EXPECT_EQ(SendChatLine(tree, longest), Delivery::Posted);
    EXPECT_EQ(SendChatLine(tree, longest + "x"), Delivery::TooLong);
    // Short enough in UTF-8, too long once its Greek letters are references.
    const std::string greek = std::string(kLongestLineBytes - 8, 'x') + "\xCE\xA9\xCF\x80";
    EXPECT_FALSE(ClientText(tree, greek).has_value());
    EXPECT_EQ(Received(tree.InputBoxOf(room)), Posted(longest));
}

TEST_F(ClientBridge, AnnouncementSendsItsMarkup) {
    const WindowHandle room = tree.AddChatRoom(mdi);
    SendChatLine(tree, AnnouncementMarkup(U"Test"));
    SendChatLine(tree, AnnouncementMarkup(U""));
    const auto received = Received(tree.InputBoxOf(room));
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].text, AnnouncementMarkup(U"Test"));
    EXPECT_EQ(received[2].text, "");
}

// Characters Windows-1252 lacks go as references, one per code point, each inside its colour group;
// characters it has go as its bytes; an "&" typed by the user is not escaped.
TEST(CodePageText, MissingCharactersGoAsNumericReferences) {
    for (const test::CodePageCase& row : test::CodePageCases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ToCodePage(row.utf8, test::Windows1252), row.windows1252);
    }
    EXPECT_EQ(ToCodePage("\xFF", test::Windows1252), "") << "not UTF-8";
}

TEST(CodePageText, AReferenceStaysInsideItsCharactersColourGroup) {
    const Markup faded =
        FadeFiveColours({0xFF0000, 0x00FF00, 0xFF0000, 0x00FF00, 0xFF0000}, U"A\U0001F600B", false);
    EXPECT_EQ(ToCodePage(faded, test::Windows1252),
              "<Font Color=#00FF00>A<Font Color=#0000FF>&#128512;<Font Color=#00FF00>B");
}

}  // namespace
}  // namespace hue

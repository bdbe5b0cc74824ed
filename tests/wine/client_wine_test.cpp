// The chat-client bridge on the real user32, against the running substitute chat room.
#include <gtest/gtest.h>

#include <chrono>

#include "client/chat_line.h"
#include "client/client_windows.h"
#include "fade/announcement.h"
#include "fade/five_colour_fade.h"
#include "tests/common/code_page_cases.h"
#include "tests/wine/chat_room_process.h"
#include "win32/common/ansi_text.h"
#include "win32/common/user32_window_system.h"

namespace hue {
namespace {

using chatroom::Received;
using test::ChatRoomProcess;
using test::ReceivedFromOutside;
using Clock = std::chrono::steady_clock;

win32::User32WindowSystem windows;

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

std::string Caption(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The caption of the room's "_AOL_Static", which names the room.
std::string RoomName(WindowHandle room) {
    return Caption(FindWindowExA(ToHwnd(room), nullptr, "_AOL_Static", nullptr));
}

// The topmost chat room's input box, as the tool finds it.
HWND InputBox() { return ToHwnd(FindInputBox(windows, FindChatRoom(windows))); }

// The room's first "RICHCNTL", which shows its lines.
HWND ConversationBox(HWND room) { return FindWindowExA(room, nullptr, "RICHCNTL", nullptr); }

// What the input box gets for each line posted: its text, then Enter.
std::vector<Received> Posted(int lines) {
    std::vector<Received> messages;
    for (int i = 0; i < lines; ++i) {
        messages.push_back({WM_SETTEXT, 0});
        messages.push_back({WM_CHAR, kEnterCharacter});
    }
    return messages;
}

// The room's conversation, read across the process boundary.
std::string Conversation(HWND room) {
    const HWND conversation = ConversationBox(room);
    const auto length = SendMessageA(conversation, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        SendMessageA(conversation, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// The room draws a posted line only after it has answered the Enter, so a test waits for the
// conversation to show it, up to a deadline.
::testing::AssertionResult ConversationShows(HWND room, const std::string& text) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    std::string conversation;
    do {
        conversation = Conversation(room);
        if (conversation.find(text) != std::string::npos) return ::testing::AssertionSuccess();
        Sleep(20);
    } while (Clock::now() < deadline);
    return ::testing::AssertionFailure()
           << "the conversation never showed \"" << text << "\"; it reads \"" << conversation << "\"";
}

#define START_CHAT_ROOM(name, ...)       \
    ChatRoomProcess name({__VA_ARGS__}); \
    ASSERT_TRUE(name.started()) << "chat-room.exe did not start"

TEST(ChatRoomOverUser32, LineArrivesWholeAndExactly) {
    START_CHAT_ROOM(room);
    SendChatLine(windows, "<b><Font Color=#0055AA>H<Font Color=#00AA55>i");
    EXPECT_EQ(room.Transcript(), "<b><Font Color=#0055AA>H<Font Color=#00AA55>i\n");
    const HWND chatRoom = ToHwnd(FindChatRoom(windows));
    EXPECT_EQ(ReceivedFromOutside(InputBox()), Posted(1)) << "one WM_SETTEXT, one WM_CHAR";
    EXPECT_EQ(ReceivedFromOutside(ConversationBox(chatRoom)), std::vector<Received>{}) << "nothing else";
    EXPECT_TRUE(ConversationShows(chatRoom, "VelmorFan:"));
}

TEST(ChatRoomOverUser32, FadedLineOf32767CharactersArrivesWhole) {
    START_CHAT_ROOM(room);
    Text text;
    for (std::size_t i = 0; text.size() < 32767; ++i)
        text += U"The quick brown fox jumps over the lazy dog. "[i % 45];
    const Markup line = FadeFiveColours({0xFF0000, 0x00FF00, 0xFF0000, 0x00FF00, 0xFF0000}, text, true);
    ASSERT_GT(line.size(), 700'000u);
    SendChatLine(windows, line);
    const std::string transcript = room.Transcript();
    EXPECT_EQ(transcript.size(), line.size() + 1);
    EXPECT_TRUE(transcript == line + "\n") << "the line arrived changed";
}

TEST(ChatRoomOverUser32, EmptyLineEmptiesTheBoxAndStillPosts) {
    START_CHAT_ROOM(room);
    const HWND input = InputBox();
    SendMessageA(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("a half-typed draft"));
    SendChatLine(windows, "");
    EXPECT_EQ(room.Transcript(), "\n");
    std::vector<Received> expected = Posted(1);
    expected.insert(expected.begin(), {WM_SETTEXT, 0});  // the draft
    EXPECT_EQ(ReceivedFromOutside(input), expected);
    EXPECT_EQ(GetWindowTextLengthA(input), 0);
}

TEST(ChatRoomOverUser32, TopmostOfTwoRoomsGetsTheLine) {
    START_CHAT_ROOM(room, L"--rooms", L"2");
    const WindowHandle topmost = FindChatRoom(windows);
    EXPECT_EQ(RoomName(topmost), "Town Square - Lobby");
    SendChatLine(windows, "to the lobby");
    EXPECT_EQ(room.Transcript(), "to the lobby\n");
    const HWND mdi = FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
    HWND lobby = nullptr, otherRoom = nullptr;
    for (HWND child = FindWindowExA(mdi, nullptr, "AOL Child", nullptr); child;
         child = FindWindowExA(mdi, child, "AOL Child", nullptr)) {
        if (Caption(child) == "Town Square - Lobby") lobby = child;
        if (Caption(child) == "Town Square - Room 2") otherRoom = child;
    }
    ASSERT_TRUE(lobby && otherRoom);
    EXPECT_EQ(ReceivedFromOutside(InputBox()), Posted(1));
    EXPECT_EQ(ReceivedFromOutside(ToHwnd(FindInputBox(windows, reinterpret_cast<WindowHandle>(otherRoom)))),
              std::vector<Received>{});
    // Once the lobby shows the line, the other room has had its chance to show it too.
    EXPECT_TRUE(ConversationShows(lobby, "to the lobby"));
    EXPECT_EQ(Conversation(otherRoom), "");
}

TEST(ChatRoomOverUser32, DecoyAboveTheRoomIsPassedOver) {
    START_CHAT_ROOM(room, L"--decoy");
    EXPECT_EQ(RoomName(FindChatRoom(windows)), "Town Square - Lobby");
    SendChatLine(windows, "past the decoy");
    EXPECT_EQ(room.Transcript(), "past the decoy\n");
}

TEST(ChatRoomOverUser32, WithoutRoomOrInputBoxNothingIsSent) {
    struct Case {
        const char* name;
        std::vector<std::wstring> arguments;
        bool room;
    };
    const Case cases[] = {{"no room", {L"--rooms", L"0"}, false},
                          {"no input box", {L"--no-input-box"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatRoomProcess room(c.arguments);
        ASSERT_TRUE(room.started()) << "chat-room.exe did not start";
        EXPECT_EQ(FindChatRoom(windows) != 0, c.room);
        EXPECT_EQ(SendChatLine(windows, "nowhere"), Delivery::NoChatRoom);
        EXPECT_EQ(room.Transcript(), "");
    }
}

TEST(ChatRoomOverUser32, NoClientAtAllIsNoFailure) {
    ASSERT_EQ(FindWindowA("AOL Frame25", nullptr), nullptr);
    EXPECT_EQ(FindChatRoom(windows), 0u);
    EXPECT_EQ(GetScreenName(windows), "");
    SendChatLine(windows, "nowhere");
}

TEST(ChatRoomOverUser32, ScreenNameIsReadFromTheWelcomeWindowWhereverItStands) {
    struct Case {
        std::vector<std::wstring> arguments;
        std::string name;
    };
    const Case cases[] = {
        {{}, "VelmorFan"},
        {{L"--welcome-behind", L"--rooms", L"2"}, "VelmorFan"},
        {{L"--screen-name", L"Jos\u00E9 Q"}, "Jos\xC3\xA9 Q"},
        {{L"--no-welcome"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatRoomProcess room(c.arguments);
        ASSERT_TRUE(room.started());
        EXPECT_EQ(GetScreenName(windows), c.name);
    }
}

TEST(ChatRoomOverUser32, AnnouncementPostsItsMarkupInTheAnsiCodePage) {
    START_CHAT_ROOM(room);
    SendChatLine(windows, AnnouncementMarkup(U"\u2022 Velmor's Hue-Weaver"));
    std::string expected = AnnouncementMarkup(U"\u2022 Velmor's Hue-Weaver");
    expected.replace(expected.find("\xE2\x80\xA2"), 3, "\x95");  // the bullet in Windows-1252
    EXPECT_EQ(room.Transcript(), expected + "\n");
}

TEST(AnsiCodePage, TextCrossesInTheSystemsCodePageBothWays) {
    if (GetACP() != 1252)
        GTEST_SKIP() << "the system's ANSI code page is " << GetACP() << ", not Windows-1252";
    // Bullet, e acute, en dash and multiplication sign are in Windows-1252; the snowman is not, and goes as a
    // reference.
    EXPECT_EQ(windows.Utf8ToAnsi("\xE2\x80\xA2 caf\xC3\xA9 \xE2\x80\x93 \xC3\x97 \xE2\x98\x83"),
              "\x95 caf\xE9 \x96 \xD7 &#9731;");
    EXPECT_EQ(windows.AnsiToUtf8("\x95 caf\xE9 \x96 \xD7"), "\xE2\x80\xA2 caf\xC3\xA9 \xE2\x80\x93 \xC3\x97");
}

// The chat room's message box: the text of its static controls, once it is up.
struct BoxSearch {
    DWORD process;
    HWND box;
};

BOOL CALLBACK FindMessageBox(HWND window, LPARAM found) {
    auto* search = reinterpret_cast<BoxSearch*>(found);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (owner != search->process || std::string(className) != "#32770" || !IsWindowVisible(window))
        return TRUE;
    search->box = window;
    return FALSE;
}

std::string MessageBoxText(DWORD process, HWND& box) {
    BoxSearch search{process, nullptr};
    EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&search));
    box = search.box;
    std::string text;
    for (HWND child = box ? FindWindowExA(box, nullptr, "Static", nullptr) : nullptr; child;
         child = FindWindowExA(box, child, "Static", nullptr))
        text += Caption(child);
    return text;
}

TEST(ChatRoomCommandLine, HelpShowsTheUsageAndIsNoError) {
    struct Case {
        const wchar_t* argument;
        DWORD exitCode;
    };
    for (const Case& c : {Case{L"--help", 0}, Case{L"--no-such-option", 2}}) {
        SCOPED_TRACE(testing::PrintToString(hue::win32::WideToUtf8(c.argument)));
        std::wstring commandLine = L"\"" + test::ProgramDirectory() + L"chat-room.exe\" " + c.argument;
        PROCESS_INFORMATION process{};
        ASSERT_EQ(test::StartProgram(commandLine, process), 0u);
        HWND box = nullptr;
        std::string text;
        for (const auto deadline = Clock::now() + std::chrono::seconds(30);
             text.empty() && Clock::now() < deadline;)
            if ((text = MessageBoxText(process.dwProcessId, box)).empty()) Sleep(50);
        EXPECT_NE(text.find("chat-room [--help]"), std::string::npos) << text;
        if (box) PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
        DWORD exitCode = 1234;
        GetExitCodeProcess(process.hProcess, &exitCode);
        EXPECT_EQ(exitCode, c.exitCode);
        if (exitCode == STILL_ACTIVE) TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
}

TEST(ChatRoomOverUser32, LongestLineTheToolSendsArrivesWhole) {
    START_CHAT_ROOM(room);
    const std::string line(kLongestLineBytes, 'x');
    EXPECT_EQ(SendChatLine(windows, line), Delivery::Posted);
    EXPECT_TRUE(room.Transcript() == line + "\n");
    EXPECT_EQ(SendChatLine(windows, line + "x"), Delivery::TooLong);
}

// A client slower over each message than a window may stop: every line still arrives, once and in order.
TEST(ChatRoomOverUser32, SlowInputBoxGetsEveryLineInOrder) {
    START_CHAT_ROOM(room, L"--slow-input", L"1500");
    for (const char* line : {"one", "two", "three"}) EXPECT_EQ(SendChatLine(windows, line), Delivery::Posted);
    EXPECT_EQ(room.Transcript(), "one\ntwo\nthree\n");
    EXPECT_EQ(ReceivedFromOutside(InputBox()), Posted(3));
}

// A client hung past the patience gets no Enter, and the next line goes in whole after it recovers.
TEST(ChatRoomOverUser32, ClientHungPastThePatienceGetsNoEnter) {
    START_CHAT_ROOM(room);
    SendChatLine(windows, "/hang 4");
    // The room takes the hang as a posted message, after any message sent to it meanwhile: wait
    // until it has stopped answering.
    const HWND frame = FindWindowA("AOL Frame25", nullptr);
    DWORD_PTR result = 0;
    for (int i = 0; i < 30 && SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 300, &result); ++i)
        Sleep(20);
    const auto text = ClientText(windows, "lost");
    ASSERT_TRUE(text);
    EXPECT_EQ(DeliverChatLine(windows, *text, std::chrono::milliseconds(1000)), Delivery::NotAnswered);
    EXPECT_EQ(SendChatLine(windows, "found"), Delivery::Posted);
    EXPECT_EQ(room.Transcript(), "/hang 4\nfound\n");
    // Windows withdraws the text the hung box had not taken; Wine hands it over late. Either way
    // only the two lines posted got an Enter.
    std::vector<Received> received = ReceivedFromOutside(InputBox());
    if (received.size() == 5 && received[2] == Received{WM_SETTEXT, 0})
        received.erase(received.begin() + 2);  // "lost", handed over late
    EXPECT_EQ(received, Posted(2));
}

bool AnsiCodePageIs1252() { return GetACP() == 1252; }

// The real conversion, Windows-1252: what it lacks goes as references, one per code point, never as
// a best-fit look-alike; the chat room shows the characters again.
TEST(ChatRoomOverUser32, CharactersTheCodePageLacksGoAsReferencesAndAreShown) {
    if (!AnsiCodePageIs1252())
        GTEST_SKIP() << "the table is for Windows-1252; this prefix has code page " << GetACP();
    for (const test::CodePageCase& row : test::CodePageCases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(windows.Utf8ToAnsi(row.utf8), row.windows1252);
    }
    START_CHAT_ROOM(room);
    SendChatLine(windows, "<Font Color=#FF0000>\xCE\xA9<Font Color=#00FF00>\xF0\x9F\x98\x80");
    EXPECT_EQ(room.Transcript(), "<Font Color=#FF0000>&#937;<Font Color=#00FF00>&#128512;\n");
    // The host "RICHCNTL" is an ANSI window; its inner rich edit answers in Unicode.
    const HWND conversation =
        FindWindowExW(ConversationBox(ToHwnd(FindChatRoom(windows))), nullptr, L"RichEdit20W", nullptr);
    std::wstring shown;
    for (int i = 0; i < 100 && shown.find(L"\u03A9") == std::wstring::npos; ++i) {
        Sleep(50);  // shown once the Enter has been answered
        wchar_t text[256] = {};
        SendMessageW(conversation, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
        shown = text;
    }
    EXPECT_NE(shown.find(L"\u03A9\U0001F600"), std::wstring::npos);
}

}  // namespace
}  // namespace hue

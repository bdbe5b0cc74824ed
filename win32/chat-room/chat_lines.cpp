#include "win32/chat-room/chat_lines.h"

#include <cstdlib>
#include <string_view>

#include "win32/chat-room/markup_rtf.h"
#include "win32/chat-room/rich_control.h"
#include "win32/chat-room/rtf_stream.h"
#include "win32/common/ansi_text.h"

namespace hue::chatroom {
namespace {

constexpr std::size_t kShownCharacters = 4000;

std::string WindowTextBytes(HWND window) {
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), length + 1)));
    return text;
}

unsigned Number(const std::string& argument) {
    return static_cast<unsigned>(std::strtoul(argument.c_str(), nullptr, 10));
}

void Rename(Room& room, const std::string& name) {
    SetScreenName(*room.client, win32::WideToUtf8(win32::AnsiToWide(name)));
}
void SlowDown(Room& room, const std::string& milliseconds) {
    room.client->options.slowInputMs = Number(milliseconds);
}
void Hang(Room& room, const std::string& seconds) { PostMessageW(room.window, kHang, Number(seconds), 0); }

// A line that begins with a command's prefix obeys it, with the rest of the line as its argument.
struct SlashCommand {
    std::string_view prefix;
    void (*obey)(Room& room, const std::string& argument);
};
constexpr SlashCommand kSlashCommands[] = {{"/name ", Rename}, {"/slow ", SlowDown}, {"/hang ", Hang}};

}  // namespace

void PostLine(Room& room) {
    const std::string line = WindowTextBytes(room.input);
    // Straight to the inner edit: emptying the box is the client's own doing, never slowed.
    SetWindowTextA(InnerControl(room.input), "");
    if (std::FILE* transcript = room.client->transcript) {
        std::fwrite(line.data(), 1, line.size(), transcript);
        std::fputc('\n', transcript);
        std::fflush(transcript);
    }
    for (const SlashCommand& command : kSlashCommands) {
        if (line.starts_with(command.prefix)) command.obey(room, line.substr(command.prefix.size()));
    }
    // Shown after the Enter has been answered, so the sender does not wait for the layout.
    PostMessageW(room.window, kShowLine, 0,
                 reinterpret_cast<LPARAM>(new std::wstring(win32::AnsiToWide(line))));
}

void ShowLine(const Room& room, const std::wstring& line) {
    AppendRtf(InnerControl(room.conversation),
              ChatLineAsRtf(win32::Utf8ToWide(room.client->options.screenName), line, kShownCharacters));
}

void SetScreenName(ChatClient& client, const std::string& utf8Name) {
    client.options.screenName = utf8Name;
    if (client.welcome)
        SetWindowTextW(client.welcome, win32::Utf8ToWide("Welcome, " + utf8Name + "!").c_str());
}

}  // namespace hue::chatroom

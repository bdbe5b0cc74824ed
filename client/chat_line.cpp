#include "client/chat_line.h"

#include "client/client_windows.h"

namespace hue {

std::optional<std::string> ClientText(WindowSystem& windows, MarkupView line) {
    std::string bytes = windows.Utf8ToAnsi(line);
    if (bytes.size() > kLongestLineBytes) return std::nullopt;
    return bytes;
}

Delivery DeliverChatLine(WindowSystem& windows, std::string_view clientText,
                         std::chrono::milliseconds patience) {
    const WindowHandle input = FindInputBox(windows, FindChatRoom(windows));
    if (input == 0) return Delivery::NoChatRoom;

    const std::string text(clientText);  // NUL-terminated
    const auto timeout = static_cast<unsigned>(patience.count());
    const unsigned flags = kSmtoNormal | kSmtoErrorOnExit;
    const auto failed = [&] {
        return windows.IsWindow(input) ? Delivery::NotAnswered : Delivery::RoomClosed;
    };
    const std::optional<std::intptr_t> set = windows.SendMessageTimeoutA(
        input, kWmSetText, 0, reinterpret_cast<std::intptr_t>(text.c_str()), flags, timeout);
    if (!set) return failed();
    // An edit control answers FALSE when it could not take the text: the box holds what it held
    // before, which Enter would post.
    if (*set == 0) return Delivery::NotTaken;
    if (!windows.SendMessageTimeoutA(input, kWmChar, kEnterCharacter, 0, flags, timeout)) return failed();
    return Delivery::Posted;
}

Delivery SendChatLine(WindowSystem& windows, MarkupView line, std::chrono::milliseconds patience) {
    const auto text = ClientText(windows, line);
    if (!text) return Delivery::TooLong;
    return DeliverChatLine(windows, *text, patience);
}

}  // namespace hue

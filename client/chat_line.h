#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "client/window_system.h"
#include "fade/text.h"

namespace hue {

// How long the tool waits for the chat client to handle one message before it takes the client for
// hung and gives the line up. Longer than any slow client takes (30 s over a long line), and short
// enough that an exit with a hung client still ends in under a minute.
inline constexpr std::chrono::milliseconds kClientPatience{40'000};

// The longest line, in bytes of the client's code page without the terminating NUL, that the tool
// hands to the chat client. Wine passes WM_SETTEXT's text to another process on the receiving
// thread's stack: with a 1 MiB stack, about 1,042,500 bytes arrive and more kill the client or
// never arrive (measured in tests/wine/settext_bound_test.cpp). This bound keeps a margin of over
// 40,000 bytes for a client that takes its messages deeper in its stack.
inline constexpr std::size_t kLongestLineBytes = 1'000'000;

// A line ready for the chat client: its bytes in the client's code page (ToCodePage), or nullopt
// when they would exceed kLongestLineBytes.
std::optional<std::string> ClientText(WindowSystem& windows, MarkupView line);

enum class Delivery {
    Posted,       // the text went into the input box and Enter was handled
    NoChatRoom,   // no chat room or no input box: nothing was sent
    RoomClosed,   // the input box went away while the line was on its way
    NotAnswered,  // the client did not handle a message within the patience: no Enter was sent
    NotTaken,     // the input box answered that it could not take the text: no Enter was sent
    TooLong,      // longer than kLongestLineBytes: nothing was sent
};

// Types the line (bytes from ClientText) into the chat room's input box (FindInputBox) and presses
// Enter there. Blocks; it runs on the sender's thread, never on the window's.
// When SendMessageTimeout's wait runs out, a message the client had begun is still handled to its
// end, and one it had not yet taken is withdrawn (Wine hands even that one over later). So each
// message gets one long wait, `patience`, and is never sent twice; Enter goes only once the text is
// known to be in the box, and after a text that was not answered in time no Enter goes at all: a
// later line's text, queued behind it, replaces it before that line's Enter.
Delivery DeliverChatLine(WindowSystem& windows, std::string_view clientText,
                         std::chrono::milliseconds patience = kClientPatience);

// Converts the line of chat markup for the client (ClientText) and delivers it: what the chat sender
// does with every line it is handed. Blocks.
Delivery SendChatLine(WindowSystem& windows, MarkupView line,
                      std::chrono::milliseconds patience = kClientPatience);

}  // namespace hue

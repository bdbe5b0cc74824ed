#pragma once

#include <optional>
#include <string_view>

#include "client/chat_line.h"

namespace hue::ui {

// Why a line was not posted. The window tells its user by `Text1`, without a dialog that would
// stop the window, and `Text1` keeps the line, so one more press sends it again.
enum class Notice {
    NotAnswered,  // the chat client did not answer
    NotTaken,     // the chat room's input box did not take the line
    TooLong,      // longer than the chat client can be handed
    OutOfMemory,  // the fade could not get its memory
};

// The notice for a line the chat sender could not post, if any: without a chat room nothing is said.
constexpr std::optional<Notice> NoticeOf(Delivery delivery) {
    if (delivery == Delivery::NotAnswered) return Notice::NotAnswered;
    if (delivery == Delivery::NotTaken) return Notice::NotTaken;
    if (delivery == Delivery::TooLong) return Notice::TooLong;
    return std::nullopt;
}

struct NoticeText {
    std::string_view title;
    std::string_view text;
};

constexpr NoticeText TextOf(Notice notice) {
    switch (notice) {
        case Notice::NotAnswered:
            return {"Line not posted",
                    "The chat room did not answer, so the line was not posted. Press the button again to "
                    "send it."};
        case Notice::NotTaken:
            return {"Line not posted",
                    "The chat room's input box did not take the line, so it was not posted. Press the button "
                    "again to send it."};
        case Notice::TooLong:
            return {"Line too long",
                    "This line is too long for the chat room, so it was not sent. Shorten it and press "
                    "the button again."};
        case Notice::OutOfMemory:
            return {"Line not sent", "There was not enough memory to fade this line, so it was not sent."};
    }
    return {};
}

}  // namespace hue::ui

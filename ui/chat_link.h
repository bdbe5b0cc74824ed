#pragma once

#include <string>

#include "fade/text.h"
#include "ui/notice.h"

namespace hue::ui {

// The way to the chat room: the sender that posts lines without stopping the window, the user's
// screen name, and the notice that tells the user when a line was not posted.
class ChatLink {
  public:
    virtual ~ChatLink() = default;

    // Hands a line of chat markup to the chat sender and returns at once; lines reach the room in
    // the order they were handed over. A line too long for the client, or one it does not answer
    // for, comes back to the window's thread through OnLineNotPosted.
    virtual void QueueChatLine(Markup line) = 0;
    // The screen name from the client's welcome window, read afresh (UTF-8, empty when none).
    virtual std::string ScreenName() = 0;
    // Tells the user by Text1 why a line was not posted, without stopping the window.
    virtual void ShowNotice(Notice notice) = 0;
};

}  // namespace hue::ui

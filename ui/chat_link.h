#pragma once

#include <string>

#include "client/window_system.h"
#include "ui/notice.h"

namespace hue::ui {

// The way to the chat room: the client's windows, the sender that posts lines without stopping the
// window, and the notice that tells the user when a line was not posted.
class ChatLink {
  public:
    virtual ~ChatLink() = default;

    // The chat client, through its window operations; only calls that never wait for the client
    // may be made from the window's thread.
    virtual WindowSystem& ChatClient() = 0;
    // Hands a line (bytes from ClientText) to the chat sender and returns at once; lines reach the
    // room in the order they were handed over.
    virtual void QueueChatLine(std::string clientText) = 0;
    // Tells the user by Text1 why a line was not posted, without stopping the window.
    virtual void ShowNotice(Notice notice) = 0;
};

}  // namespace hue::ui

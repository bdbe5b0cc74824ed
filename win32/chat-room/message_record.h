#pragma once

#include <optional>
#include <vector>

#include "win32/common/windows_api.h"

namespace hue::chatroom {

// Every "RICHCNTL" of the chat room keeps the messages other threads sent it, oldest first, as
// Wine's test windows do, and tells them to anyone who asks across the process boundary:
// kRecordedMessage with wParam N answers the Nth message, or -1 past the end; kRecordedWParam with
// wParam N answers that message's wParam. The asking is not recorded.
inline constexpr UINT kRecordedMessage = WM_APP + 0x100;
inline constexpr UINT kRecordedWParam = WM_APP + 0x101;

struct Received {
    UINT message;
    WPARAM wParam;
    friend bool operator==(const Received&, const Received&) = default;
};

class MessageRecord {
  public:
    // Called with every message the window receives: keeps the ones from other threads, and
    // returns the answer when the message is a question about the record.
    std::optional<LRESULT> Take(UINT message, WPARAM wParam, bool fromOtherThread);

  private:
    std::vector<Received> received_;
};

}  // namespace hue::chatroom

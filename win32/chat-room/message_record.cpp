#include "win32/chat-room/message_record.h"

namespace hue::chatroom {

std::optional<LRESULT> MessageRecord::Take(UINT message, WPARAM wParam, bool fromOtherThread) {
    if (message == kRecordedMessage || message == kRecordedWParam) {
        if (wParam >= received_.size()) return -1;
        const Received& asked = received_[wParam];
        return message == kRecordedMessage ? static_cast<LRESULT>(asked.message)
                                           : static_cast<LRESULT>(asked.wParam);
    }
    if (fromOtherThread) received_.push_back({message, wParam});
    return std::nullopt;
}

}  // namespace hue::chatroom

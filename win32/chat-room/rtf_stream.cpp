#include "win32/chat-room/rtf_stream.h"

#include <richedit.h>

#include <algorithm>

namespace hue::chatroom {
namespace {

// EM_STREAMIN's callback: hands the control the next bytes of the text, as many as it asks for.
DWORD CALLBACK ReadRtf(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
    auto* source = reinterpret_cast<std::string_view*>(cookie);
    const auto count =
        static_cast<LONG>(std::min<std::size_t>(source->size(), static_cast<std::size_t>(wanted)));
    std::copy_n(source->data(), count, buffer);
    source->remove_prefix(static_cast<std::size_t>(count));
    *given = count;
    return 0;
}

}  // namespace

void AppendRtf(HWND richEdit, std::string_view rtf) {
    SendMessageW(richEdit, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rtf), 0, ReadRtf};
    SendMessageW(richEdit, EM_STREAMIN, SF_RTF | SFF_SELECTION, reinterpret_cast<LPARAM>(&stream));
    SendMessageW(richEdit, WM_VSCROLL, SB_BOTTOM, 0);
}

}  // namespace hue::chatroom

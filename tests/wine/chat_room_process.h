#pragma once

// Starts the substitute chat room for one test and stops it afterwards.
#include <ostream>
#include <string>
#include <vector>

#include "win32/chat-room/message_record.h"
#include "win32/common/windows_api.h"

namespace hue::test {

class ChatRoomProcess {
  public:
    // Starts chat-room.exe (beside this test program) with `arguments` and a fresh transcript,
    // and waits until its frame is up and idle.
    explicit ChatRoomProcess(const std::vector<std::wstring>& arguments);
    ~ChatRoomProcess();
    ChatRoomProcess(const ChatRoomProcess&) = delete;
    ChatRoomProcess& operator=(const ChatRoomProcess&) = delete;

    bool started() const { return started_; }
    // Every byte posted to the room so far.
    std::string Transcript() const;

  private:
    std::wstring transcriptPath_;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

// The directory of this test program, with a trailing backslash.
std::wstring ProgramDirectory();

// Starts `commandLine` as CreateProcessW does, trying once more if the start fails: Wine can fail to
// start a process while the machine is starved. 0, or the error of the last try.
DWORD StartProgram(const std::wstring& commandLine, PROCESS_INFORMATION& process);

// Every message other threads have sent the chat room's "RICHCNTL" `control`, oldest first, as it
// records them; empty when there is no such window.
std::vector<chatroom::Received> ReceivedFromOutside(HWND control);

}  // namespace hue::test

namespace hue::chatroom {

// How the tests name a recorded message.
inline void PrintTo(const Received& received, std::ostream* out) {
    switch (received.message) {
        case WM_SETTEXT:
            *out << "WM_SETTEXT";
            break;
        case WM_CHAR:
            *out << "WM_CHAR";
            break;
        default:
            *out << "message 0x" << std::hex << received.message << std::dec;
    }
    *out << " wParam " << received.wParam;
}

}  // namespace hue::chatroom

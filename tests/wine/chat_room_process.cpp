#include "tests/wine/chat_room_process.h"

#include <cstdio>

#include "tests/common/whole_file.h"

namespace hue::test {

std::wstring ProgramDirectory() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring directory(path, length);
    return directory.substr(0, directory.find_last_of(L"\\/") + 1);
}

DWORD StartProgram(const std::wstring& commandLine, PROCESS_INFORMATION& process) {
    DWORD error = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A copy each time: CreateProcessW may write into the command line it is given.
        std::wstring line = commandLine;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &process)) {
            return 0;
        }
        error = GetLastError();
        std::fprintf(stderr, "CreateProcessW failed with error %lu\n", static_cast<unsigned long>(error));
    }
    return error;
}

ChatRoomProcess::ChatRoomProcess(const std::vector<std::wstring>& arguments) {
    // A frame left over from another test would answer in this one's place.
    for (HWND stale; (stale = FindWindowW(L"AOL Frame25", nullptr)) != nullptr;) {
        DWORD id = 0;
        GetWindowThreadProcessId(stale, &id);
        if (HANDLE old = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
            TerminateProcess(old, 1);
            WaitForSingleObject(old, 5000);
            CloseHandle(old);
        }
        Sleep(100);
    }

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    transcriptPath_ = std::wstring(temp) + L"hue-chat-room-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                      std::to_wstring(GetTickCount64()) + L".txt";
    DeleteFileW(transcriptPath_.c_str());

    std::wstring commandLine =
        L"\"" + ProgramDirectory() + L"chat-room.exe\" --transcript \"" + transcriptPath_ + L"\"";
    for (const std::wstring& argument : arguments) commandLine += L" \"" + argument + L"\"";
    if (StartProgram(commandLine, process_) != 0) return;
    WaitForInputIdle(process_.hProcess, 20000);
    // The frame is shown once all its client windows are made.
    auto ready = [] {
        const HWND frame = FindWindowW(L"AOL Frame25", nullptr);
        return frame && IsWindowVisible(frame);
    };
    for (int i = 0; i < 400 && !ready(); ++i) Sleep(50);
    started_ = ready();
}

ChatRoomProcess::~ChatRoomProcess() {
    if (process_.hProcess) {
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, 10000);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    DeleteFileW(transcriptPath_.c_str());
}

std::string ChatRoomProcess::Transcript() const { return ReadWholeFile(transcriptPath_); }

std::vector<chatroom::Received> ReceivedFromOutside(HWND control) {
    std::vector<chatroom::Received> received;
    // Asks entry after entry until the record ends, the window does not answer or is gone; a window
    // that is no "RICHCNTL" answers 0 to everything, so the asking stops somewhere.
    const auto ask = [&](UINT question, WPARAM index, LRESULT& answer) {
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutA(control, question, index, 0, SMTO_NORMAL, 10000, &result)) return false;
        answer = static_cast<LRESULT>(result);
        return answer != -1;
    };
    for (WPARAM index = 0; index < 10'000; ++index) {
        LRESULT message = -1, wParam = -1;
        if (!ask(chatroom::kRecordedMessage, index, message) ||
            !ask(chatroom::kRecordedWParam, index, wParam))
            return received;
        received.push_back({static_cast<UINT>(message), static_cast<WPARAM>(wParam)});
    }
    return received;
}

}  // namespace hue::test

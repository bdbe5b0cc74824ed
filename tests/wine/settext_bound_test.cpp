// How long a text WM_SETTEXT can carry to another process under Wine, kept as a measurement: a Wine
// that moves the bound fails here, and the tool's kLongestLineBytes must then be looked at again.
#include <gtest/gtest.h>

#include <string>

#include "client/chat_line.h"
#include "tests/wine/chat_room_process.h"
#include "win32/common/windows_api.h"

namespace hue {
namespace {

// Measured with Wine 8.0 by bisection against settext-sink.exe, whose receiving thread has the
// usual 1 MiB stack: the text and its NUL are copied onto that stack, so the bound depends on the
// receiver's build. One byte more kills the receiver (an access violation) or, further up, the
// text never arrives.
constexpr std::size_t kWineLongestSetText = sizeof(void*) == 8 ? 1'042'551 : 1'043'099;

bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Starts a fresh sink, sends it a text of `length` bytes, and says whether it arrived whole.
bool ArrivesWhole(std::size_t length) {
    std::wstring commandLine = L"\"" + test::ProgramDirectory() + L"settext-sink.exe\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ADD_FAILURE() << "settext-sink.exe did not start";
        return false;
    }
    HWND sink = nullptr;
    for (int i = 0; i < 200 && !sink; ++i) {
        sink = FindWindowA("HueSetTextSink", nullptr);
        if (!sink) Sleep(50);
    }
    bool whole = false;
    if (sink) {
        const std::string text(length, 'x');
        DWORD_PTR result = 0;
        const bool sent = SendMessageTimeoutA(sink, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                              SMTO_NORMAL, 10000, &result) != 0;
        DWORD_PTR received = 0;
        whole = sent && SendMessageTimeoutA(sink, WM_APP, 0, 0, SMTO_NORMAL, 10000, &received) != 0 &&
                received == length;
    } else {
        ADD_FAILURE() << "no sink window";
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return whole;
}

TEST(WmSetTextAcrossProcesses, WineCarriesTextUpToTheMeasuredBound) {
    if (!UnderWine()) GTEST_SKIP() << "not under Wine: Windows carries such texts whole";
    EXPECT_TRUE(ArrivesWhole(kWineLongestSetText));
    EXPECT_FALSE(ArrivesWhole(kWineLongestSetText + 1)) << "Wine now carries longer texts: measure again";
    static_assert(kLongestLineBytes < kWineLongestSetText, "the tool's bound keeps a margin");
}

}  // namespace
}  // namespace hue

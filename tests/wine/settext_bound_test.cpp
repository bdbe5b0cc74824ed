// How long a text WM_SETTEXT can carry to another process under Wine, kept as a measurement: a Wine
// that moves the bound fails here, and the tool's kLongestLineBytes must then be looked at again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "client/chat_line.h"
#include "tests/wine/chat_room_process.h"
#include "win32/common/windows_api.h"

namespace hue {
namespace {

// Wine copies the text and its NUL onto the receiving thread's stack, so the bound depends on how
// deep that thread is when it takes the message: with the usual 1 MiB stack, Wine 8.0 carried
// 1,042,551 bytes to the 64-bit build of the sink and 1,043,083 to the 32-bit one; one byte
// more kills the receiver (an access violation) or, further up, never arrives. The test measures
// the bound afresh, by bisection, and keeps it in a band: a Wine that moves it out is noticed.
constexpr std::size_t kWineBoundAtLeast = 1'030'000;
constexpr std::size_t kOneMebibyte = 1'048'576;

bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Starts a fresh sink, sends it a text of `length` bytes, and says whether it arrived whole.
bool ArrivesWhole(std::size_t length) {
    std::wstring commandLine = L"\"" + test::ProgramDirectory() + L"settext-sink.exe\"";
    PROCESS_INFORMATION process{};
    if (const DWORD error = test::StartProgram(commandLine, process)) {
        ADD_FAILURE() << "settext-sink.exe did not start: error " << error;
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

TEST(WmSetTextAcrossProcesses, WineCarriesTextUpToAboutOneMebibyteLessTheStack) {
    if (!UnderWine()) GTEST_SKIP() << "not under Wine: Windows carries such texts whole";
    std::size_t arrives = kWineBoundAtLeast;
    std::size_t fails = kOneMebibyte;
    ASSERT_TRUE(ArrivesWhole(arrives)) << "Wine's bound has come down: lower kLongestLineBytes";
    ASSERT_FALSE(ArrivesWhole(fails)) << "Wine now carries a mebibyte: the bound can be looked at again";
    while (fails - arrives > 1) {
        const std::size_t middle = arrives + (fails - arrives) / 2;
        (ArrivesWhole(middle) ? arrives : fails) = middle;
    }
    std::printf("WM_SETTEXT to another process under Wine: %zu bytes arrive, %zu do not\n", arrives, fails);
    static_assert(kLongestLineBytes < kWineBoundAtLeast, "the tool's bound keeps a margin");
}

}  // namespace
}  // namespace hue

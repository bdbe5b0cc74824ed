// The 32-bit executables' own GetTickCount64 (win32/common/tick_count64.cpp), on the real kernel32.
#include "win32/common/tick_count64.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace hue::win32 {
namespace {

using TickCount64Function = ULONGLONG(WINAPI*)();

TickCount64Function SystemTickCount64() {
    return reinterpret_cast<TickCount64Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTickCount64")));
}

TEST(TickCount64, TheImportedNameLeadsToTheSystemsCountWhereItHasOne) {
    const TickCount64Function system = SystemTickCount64();
    if (!system) GTEST_SKIP() << "this system has no GetTickCount64";
    // Its name leads through the import pointer, which this program defines itself: not to kernel32.
    EXPECT_NE(reinterpret_cast<void*>(&GetTickCount64), reinterpret_cast<void*>(system));
    const ULONGLONG before = system();
    const ULONGLONG ours = GetTickCount64();
    const ULONGLONG after = system();
    EXPECT_LE(before, ours);
    EXPECT_LE(ours, after);
}

TEST(TickCount64, TheFallbackFollowsGetTickCountAndNeverGoesBackOnAnyThread) {
    const DWORD before = GetTickCount();
    const ULONGLONG count = TickCount64FromTickCount();
    const DWORD after = GetTickCount();
    EXPECT_LE(static_cast<DWORD>(count) - before, after - before);

    std::vector<std::thread> threads;
    std::vector<int> wentBack(4, 0);
    for (int& back : wentBack) {
        threads.emplace_back([&back] {
            ULONGLONG last = TickCount64FromTickCount();
            for (int i = 0; i < 200000; ++i) {
                const ULONGLONG next = TickCount64FromTickCount();
                if (next < last) ++back;
                last = next;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int back : wentBack) EXPECT_EQ(back, 0);
}

}  // namespace
}  // namespace hue::win32

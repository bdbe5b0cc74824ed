#include "win32/hue-weaver/single_instance.h"

#include "win32/common/windows_api.h"
#include "win32/hue-weaver/form1_identity.h"

namespace hue::win32 {
namespace {

// Per session, like the window it guards.
constexpr wchar_t kMutexName[] = L"Local\\VelmorsHueWeaver.SingleInstance";
// A copy started a moment earlier may not have made its window yet.
constexpr int kWindowWaitMilliseconds = 3000;

HANDLE claimed = nullptr;

}  // namespace

bool ClaimSingleInstance() {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    claimed = mutex;  // without a mutex at all, run rather than refuse
    return true;
}

void ReleaseSingleInstance() {
    if (claimed) CloseHandle(claimed);
    claimed = nullptr;
}

void BringRunningCopyForward() {
    for (int waited = 0; waited <= kWindowWaitMilliseconds; waited += 100) {
        if (const HWND window = FindWindowW(kForm1Class, nullptr)) {
            // Still announcing itself: it shows its window when done.
            if (!IsWindowVisible(window)) return;
            if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
            SetForegroundWindow(window);
            return;
        }
        Sleep(100);
    }
}

}  // namespace hue::win32

// Windows XP: GetTickCount64 came with Vista, and winpthreads (behind std::thread, std::mutex and
// std::condition_variable) imports it for its timed waits. An import of a function the system lacks
// stops the program from loading, so the 32-bit executables define winpthreads' import pointer
// themselves: the linker takes this definition before kernel32's import library, and the pointer
// leads to a run-time lookup with a fallback on GetTickCount.
#include "win32/common/tick_count64.h"

#include <atomic>

#include "win32/common/tick_extension.h"

namespace hue::win32 {

ULONGLONG WINAPI TickCount64FromTickCount() {
    static std::atomic<std::uint64_t> last{0};
    std::uint64_t seen = last.load();
    std::uint64_t next = 0;
    do {
        next = ExtendTickCount(seen, GetTickCount());
    } while (!last.compare_exchange_weak(seen, next));
    return next;
}

}  // namespace hue::win32

namespace {

using TickCount64Function = ULONGLONG(WINAPI*)();

ULONGLONG WINAPI TickCount64() {
    static std::atomic<TickCount64Function> found{nullptr};
    TickCount64Function function = found.load(std::memory_order_relaxed);
    if (!function) {
        const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
        function = kernel32 ? reinterpret_cast<TickCount64Function>(
                                  reinterpret_cast<void*>(GetProcAddress(kernel32, "GetTickCount64")))
                            : nullptr;
        if (!function) function = hue::win32::TickCount64FromTickCount;
        found.store(function, std::memory_order_relaxed);
    }
    return function();
}

}  // namespace

// The import pointer under its 32-bit decorated name (stdcall, no arguments).
extern "C" TickCount64Function hueImportGetTickCount64 __asm__("__imp__GetTickCount64@0");
TickCount64Function hueImportGetTickCount64 = TickCount64;

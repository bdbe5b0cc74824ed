#include "win32/hue-weaver/dpi.h"

namespace hue::win32 {

GetDpiForWindowFunction FindGetDpiForWindow() {
    // Looked up at run time: an import of it would stop the program from loading on older systems.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<GetDpiForWindowFunction>(
                        reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")))
                  : nullptr;
}

int WindowDpi(HWND window, GetDpiForWindowFunction getDpiForWindow) {
    int dpi = getDpiForWindow ? static_cast<int>(getDpiForWindow(window)) : 0;
    if (dpi <= 0) {
        const HDC screen = GetDC(nullptr);
        dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
        if (screen) ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace hue::win32

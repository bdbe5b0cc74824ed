#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hue {

// A window of the window system; 0 is no window.
using WindowHandle = std::uintptr_t;

// The window operations through which the bridge reaches the chat client, with user32's names
// and results. Production binds them to user32; the unit tests to an in-memory window tree.
class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    // The first top-level window of the class (windowName nullptr: any caption), or 0.
    virtual WindowHandle FindWindowA(const char* className, const char* windowName) = 0;
    // The next direct child of `parent` of the class after `childAfter` (0: from the first) in Z
    // order, topmost first; or 0.
    virtual WindowHandle FindWindowExA(WindowHandle parent, WindowHandle childAfter, const char* className,
                                       const char* windowName) = 0;
    // The caption's length in bytes; 0 for no caption or no window.
    virtual int GetWindowTextLengthA(WindowHandle window) = 0;
    // Copies at most capacity - 1 bytes of the caption and a NUL; returns the number copied.
    virtual int GetWindowTextA(WindowHandle window, char* buffer, int capacity) = 0;
    // Sends a message and waits for it to be handled, at most `timeoutMilliseconds`: what the window
    // answered, or nothing when the message was not handled in that time, or the window is gone.
    virtual std::optional<std::intptr_t> SendMessageTimeoutA(WindowHandle window, unsigned message,
                                                             std::uintptr_t wParam, std::intptr_t lParam,
                                                             unsigned flags,
                                                             unsigned timeoutMilliseconds) = 0;
    // Whether the handle still names a window.
    virtual bool IsWindow(WindowHandle window) = 0;

    // Text crosses to and from the client in the system's ANSI code page. Characters the code page
    // lacks go to the client as numeric character references (ToCodePage), never as look-alikes.
    virtual std::string Utf8ToAnsi(std::string_view utf8) = 0;
    virtual std::string AnsiToUtf8(std::string_view ansi) = 0;
};

// The few platform values the bridge uses. Their names are not <windows.h>'s macros, so this header
// compiles before or after it; win32/common checks each against the platform's own.
inline constexpr unsigned kWmSetText = 0x000C;
inline constexpr unsigned kWmChar = 0x0102;
inline constexpr unsigned kSmtoNormal = 0x0000;
inline constexpr unsigned kSmtoErrorOnExit = 0x0020;
// The character WM_CHAR carries for the Enter key: a carriage return.
inline constexpr std::uintptr_t kEnterCharacter = '\r';

}  // namespace hue

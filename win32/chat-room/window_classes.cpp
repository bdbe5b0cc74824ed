#include "win32/chat-room/window_classes.h"

#include "win32/chat-room/frame_windows.h"
#include "win32/chat-room/rich_control.h"

namespace hue::chatroom {
namespace {

// Registers `name` as a copy of a system class, as the chat client's own controls are.
bool Superclass(HINSTANCE instance, const char* base, const char* name) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    if (!GetClassInfoExA(nullptr, base, &wc)) return false;
    wc.hInstance = instance;
    wc.lpszClassName = name;
    return RegisterClassExA(&wc) != 0;
}

}  // namespace

bool RegisterChatClientClasses(HINSTANCE instance) {
    // The inner controls of "RICHCNTL".
    if (!LoadLibraryW(L"riched20.dll")) return false;
    // "RICHCNTL" is an ANSI class, as the chat client's is, so the tool's WM_SETTEXT arrives as the very
    // bytes it sent. A Unicode window would get them through the code page, to UTF-16 and back again
    // when read; the transcript, which keeps each line as its bytes arrived, relies on no conversion.
    WNDCLASSEXA richClass{};
    richClass.cbSize = sizeof richClass;
    richClass.lpfnWndProc = RichControlProc;
    richClass.hInstance = instance;
    richClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_IBEAM));
    richClass.lpszClassName = kRichControlClass;
    if (!RegisterClassExA(&richClass) || !Superclass(instance, "LISTBOX", "_AOL_Listbox") ||
        !Superclass(instance, "BUTTON", "_AOL_Icon") || !Superclass(instance, "STATIC", "_AOL_Static")) {
        return false;
    }
    WNDCLASSEXW frameClass{};
    frameClass.cbSize = sizeof frameClass;
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    frameClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    frameClass.lpszClassName = kFrameClass;
    WNDCLASSEXW childClass = frameClass;
    childClass.lpfnWndProc = ClientWindowProc;
    childClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    childClass.lpszClassName = kClientWindowClass;
    return RegisterClassExW(&frameClass) && RegisterClassExW(&childClass);
}

}  // namespace hue::chatroom

// settext-sink.exe: the least a chat client can be. One window, class "HueSetTextSink", that keeps
// the length of the text each WM_SETTEXT brings and tells it on WM_APP; nothing else.
#include "win32/common/windows_api.h"

namespace {

LRESULT received = -1;

LRESULT CALLBACK SinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT) {
        received = lParam ? lstrlenA(reinterpret_cast<const char*>(lParam)) : 0;
        return TRUE;
    }
    if (message == WM_APP) return received;
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = SinkProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "HueSetTextSink";
    if (!RegisterClassA(&windowClass)) return 1;
    if (!CreateWindowA("HueSetTextSink", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, instance,
                       nullptr))
        return 1;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

#include "win32/chat-room/rich_control.h"

#include <richedit.h>

#include "client/window_system.h"
#include "win32/chat-room/message_record.h"
#include "win32/chat-room/options.h"

namespace hue::chatroom {
namespace {

// The chat client's "RICHCNTL" is a host for an inner control: a rich edit that shows the
// conversation (created read-only), or a plain edit as the input box. Wine's rich edit takes over a
// minute to lay out a single line of 800 KB, while its edit control takes a quarter of a second.
//
// What one "RICHCNTL" keeps, from WM_NCCREATE to WM_NCDESTROY.
struct RichControl {
    const Options* options = nullptr;  // the client's, for the input box's slowness; may be nullptr
    bool input = false;
    HWND inner = nullptr;
    WNDPROC baseEdit = nullptr;  // the input box's inner edit, before InputEditProc took it over
    int depth = 0;               // messages under way, the outermost counting 1
    MessageRecord record;
};

RichControl* ControlOf(HWND window) {
    return reinterpret_cast<RichControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT CALLBACK InputEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND host = GetParent(edit);
    // Enter typed by a person into the input box posts it, as Enter sent from outside does.
    if (message == WM_CHAR && wParam == kEnterCharacter) {
        SendMessageA(GetParent(host), kPostInput, 0, 0);
        return 0;
    }
    return CallWindowProcA(ControlOf(host)->baseEdit, edit, message, wParam, lParam);
}

bool CreateInner(HWND window, RichControl& control, const CREATESTRUCTA& create) {
    control.inner =
        control.input ? CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0,
                                        create.cx, create.cy, window, nullptr, create.hInstance, nullptr)
                      // Unicode, so the characters shown for references can be read back whole.
                      : CreateWindowExW(
                            0, L"RichEdit20W", L"",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                            0, 0, create.cx, create.cy, window, nullptr, create.hInstance, nullptr);
    if (!control.inner) return false;
    if (control.input) {
        SendMessageA(control.inner, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
        control.baseEdit = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(control.inner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(InputEditProc)));
    } else {
        SendMessageA(control.inner, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
    }
    return true;
}

LRESULT Answer(HWND window, RichControl& control, UINT message, WPARAM wParam, LPARAM lParam,
               bool fromOutside) {
    const bool enter = message == WM_CHAR && wParam == kEnterCharacter;
    // A slow client: the input box takes its time over each text it is given and each Enter from
    // outside, inside the handling, so the sender's wait runs out while the message is under way.
    if (control.input && fromOutside && (message == WM_SETTEXT || enter) && control.options &&
        control.options->slowInputMs > 0)
        Sleep(control.options->slowInputMs);
    switch (message) {
        case WM_CREATE:
            return CreateInner(window, control, *reinterpret_cast<const CREATESTRUCTA*>(lParam)) ? 0 : -1;
        case WM_SIZE:
            if (control.inner) MoveWindow(control.inner, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_SETFOCUS:
            if (control.inner) SetFocus(control.inner);
            return 0;
        case WM_CHAR:
            if (enter && control.input) {
                SendMessageA(GetParent(window), kPostInput, 0, 0);
                return 0;
            }
            break;
    }
    // Text and edit messages go to the inner control.
    const bool forwarded = message == WM_SETTEXT || message == WM_GETTEXT || message == WM_GETTEXTLENGTH ||
                           message == WM_CHAR || (message >= EM_GETSEL && message <= EM_GETIMESTATUS) ||
                           (message >= WM_USER && message < WM_APP);
    if (control.inner && forwarded) return SendMessageA(control.inner, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK RichControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        auto* control = new RichControl;
        control->options = static_cast<const Options*>(create->lpCreateParams);
        control->input = !(create->style & ES_READONLY);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
    }
    RichControl* control = ControlOf(window);
    if (!control) return DefWindowProcA(window, message, wParam, lParam);
    // InSendMessage stays true through what the control sends itself while it answers another
    // thread, so only the outermost message can be one from outside.
    const bool fromOutside = control->depth == 0 && InSendMessage();
    if (const auto answer = control->record.Take(message, wParam, fromOutside)) return *answer;
    ++control->depth;
    const LRESULT result = Answer(window, *control, message, wParam, lParam, fromOutside);
    --control->depth;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete control;
    }
    return result;
}

HWND InnerControl(HWND richControl) {
    const RichControl* control = ControlOf(richControl);
    return control ? control->inner : nullptr;
}

}  // namespace hue::chatroom

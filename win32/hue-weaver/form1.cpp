#include "win32/hue-weaver/form1.h"

#include <exception>

#include "ui/handlers.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/line_preview.h"
#include "ui/slider_names.h"
#include "ui/tab_stops.h"
#include "win32/common/ansi_text.h"
// After <windows.h>, which it needs.
#include <commctrl.h>
#include "win32/hue-weaver/button3d.h"
#include "win32/hue-weaver/colorref.h"
#include "win32/hue-weaver/dpi.h"
#include "win32/hue-weaver/fonts.h"
#include "win32/hue-weaver/form1_identity.h"
#include "win32/hue-weaver/resource.h"

namespace hue::win32 {
namespace {

using ui::ControlId;
using ui::ControlKind;

// Posted by the chat sender's thread for a line it could not post; wParam is the ui::Notice.
constexpr UINT kLineNotPosted = WM_APP + 1;

// ui::ScrollRequest is numbered as the SB_ codes.
static_assert(static_cast<int>(ui::ScrollRequest::LineLeft) == SB_LINELEFT);
static_assert(static_cast<int>(ui::ScrollRequest::LineRight) == SB_LINERIGHT);
static_assert(static_cast<int>(ui::ScrollRequest::PageLeft) == SB_PAGELEFT);
static_assert(static_cast<int>(ui::ScrollRequest::PageRight) == SB_PAGERIGHT);
static_assert(static_cast<int>(ui::ScrollRequest::ThumbPosition) == SB_THUMBPOSITION);
static_assert(static_cast<int>(ui::ScrollRequest::ThumbTrack) == SB_THUMBTRACK);
static_assert(static_cast<int>(ui::ScrollRequest::Left) == SB_LEFT);
static_assert(static_cast<int>(ui::ScrollRequest::Right) == SB_RIGHT);
static_assert(static_cast<int>(ui::ScrollRequest::EndScroll) == SB_ENDSCROLL);
// The keys the window handles itself are numbered as the VK_ codes.
static_assert(ui::kKeyReturn == VK_RETURN);
static_assert(ui::kKeyEscape == VK_ESCAPE);
static_assert(ui::kKeyA == 'A');

const wchar_t* WindowClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Option:
            return L"BUTTON";
        case ControlKind::TextBox:
            return L"EDIT";
        case ControlKind::Slider:
            return L"SCROLLBAR";
        case ControlKind::Button:
            return kButton3DClass;
        default:
            return nullptr;  // labels and swatches are drawn by the window itself
    }
}

DWORD StyleOf(const ui::ControlSpec& row) {
    // Tab itself is handled by Dispatch, but WS_TABSTOP stays: a scroll bar takes the focus when
    // clicked only with it, and the keys (Home, End, the arrows) then go to the slider clicked.
    DWORD style = WS_CHILD | (row.hidden ? 0 : WS_VISIBLE) | (ui::CanTakeFocus(row) ? WS_TABSTOP : 0);
    switch (row.kind) {
        case ControlKind::Option:
            // The options form one group of auto radio buttons, which uncheck the others of their
            // group: it starts at the first of them in stacking order and ends at the control
            // after the last.
            return style | BS_AUTORADIOBUTTON | (row.id == ui::kFirstOption ? WS_GROUP : 0);
        case ControlKind::TextBox:
            return style | ES_AUTOHSCROLL | (row.id == ui::kStyleTag ? WS_GROUP : 0);
        case ControlKind::Slider:
            return style | SBS_HORZ;
        default:
            return style;
    }
}

// The system's move loop ends when the left button goes up; a move begun with another button ends
// when that one goes up. A message-filter hook gets no context, hence the window in a variable.
HWND windowMovedByOtherButton = nullptr;

LRESULT CALLBACK EndMoveOnOtherButtonUp(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code >= 0 && windowMovedByOtherButton &&
        (message->message == WM_RBUTTONUP || message->message == WM_MBUTTONUP ||
         message->message == WM_XBUTTONUP)) {
        PostMessageW(windowMovedByOtherButton, WM_LBUTTONUP, 0, message->lParam);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

Form1::Form1(HINSTANCE instance)
    : instance_(instance), sender_(chatClient_, [this](Delivery delivery) {
          if (const auto notice = ui::NoticeOf(delivery))
              PostMessageW(window_, kLineNotPosted, static_cast<WPARAM>(*notice), 0);
      }) {}

bool Form1::Create() {
    if (!RegisterButton3D(instance_)) return false;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance_;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon =
        static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, 32, 32, 0));
    wc.hIconSm =
        static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, 16, 16, 0));
    wc.hbrBackground = nullptr;  // the gradient paints everything
    wc.lpszClassName = kForm1Class;
    if (!RegisterClassExW(&wc)) return false;

    optionBrush_.reset(CreateSolidBrush(ToColorRef(ui::Spec(ControlId::Option1).background.value_or(0))));
    // No border and no caption bar; the system menu and minimise box let the task bar minimise,
    // restore and close it.
    const std::wstring caption = Utf8ToWide(ui::kForm1.caption);
    window_ = CreateWindowExW(WS_EX_APPWINDOW, kForm1Class, caption.c_str(),
                              WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0, nullptr,
                              nullptr, instance_, this);
    if (!window_) return false;
    dpi_ = WindowDpi(window_);
    const ui::PixelRect start =
        ui::TwipsRectToPixels(ui::kForm1.left, ui::kForm1.top, ui::kForm1.width, ui::kForm1.height, dpi_);
    SetWindowPos(window_, nullptr, start.left, start.top, start.Width(), start.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    CreateControls();
    return true;
}

void Form1::CreateControls() {
    const COLORREF labelBackground = GetSysColor(COLOR_BTNFACE);
    for (const ui::ControlSpec& row : ui::kControls) {
        const auto index = static_cast<std::size_t>(row.id);
        backColours_[index] = static_cast<ColourValue>(labelBackground);
        const wchar_t* windowClass = WindowClassOf(row.kind);
        if (!windowClass) continue;
        const std::wstring caption = Utf8ToWide(row.caption);
        const DWORD exStyle = row.kind == ControlKind::TextBox ? WS_EX_CLIENTEDGE : 0;
        controls_[index] = CreateWindowExW(
            exStyle, windowClass, caption.c_str(), StyleOf(row), 0, 0, 0, 0, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + index)), instance_, nullptr);
        if (row.kind == ControlKind::Slider) {
            SCROLLINFO range{sizeof range, SIF_RANGE | SIF_POS | SIF_PAGE, 0, ui::kSliderMax, 0, 0, 0};
            SetScrollInfo(controls_[index], SB_CTL, &range, FALSE);
        }
        if (row.kind == ControlKind::TextBox) SendMessageW(controls_[index], EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
        if (row.id == ui::kLineToSend)
            textBox_.Attach(controls_[index], [this] { return ui::SwatchColours(*this); });
        if (row.kind == ControlKind::Slider)
            accessibleNames_.Name(controls_[index], Utf8ToWide(ui::SliderName(row.id, 0)));
        // On Windows a radio button that gets the focus reports a click to its parent; the focus
        // alone must never choose a style.
        if (row.kind == ControlKind::Option) SendMessageW(controls_[index], BM_SETDONTCLICK, TRUE, 0);
    }
    // The control listed first lies above: stack them in table order, top first.
    HWND above = HWND_TOP;
    for (HWND control : controls_) {
        if (!control) continue;
        SetWindowPos(control, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = control;
    }
    LayOut();
}

void Form1::LayOut() {
    for (const ui::ControlSpec& row : ui::kControls) {
        const auto index = static_cast<std::size_t>(row.id);
        fonts_[index] = CreateControlFont(row.font, dpi_);
        if (!controls_[index]) continue;
        const ui::PixelRect rect = ui::ControlRect(row.id, dpi_);
        MoveWindow(controls_[index], rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
        if (row.id == ui::kLineToSend) {
            textBox_.SetFont(fonts_[index].get());  // drawn in the style chosen
        } else {
            SendMessageW(controls_[index], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[index].get()), TRUE);
        }
    }
    InvalidateRect(window_, nullptr, FALSE);
}

void Form1::Show() {
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    FocusControl(Handle(ui::TabStops(SelectedOption()).front()));
}

void Form1::Dispatch(MSG& message) {
    if (!OnKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The focus may have moved to or from a slider.
    UpdateSliderTip();
}

bool Form1::OnKey(const MSG& message) {
    // Tab follows the table's tab order, which differs from the stacking order that the dialog
    // manager's tabbing would follow.
    if (message.message == WM_KEYDOWN && (message.hwnd == window_ || IsChild(window_, message.hwnd))) {
        if (message.wParam == VK_TAB) {
            MoveFocus(GetKeyState(VK_SHIFT) < 0);
            return true;
        }
        const auto focused = ControlOf(message.hwnd);
        if (focused) {
            // Bit 30 of lParam: the key was already down, an auto-repeat.
            const ui::KeyPress key{static_cast<unsigned>(message.wParam), GetKeyState(VK_CONTROL) < 0,
                                   GetKeyState(VK_MENU) < 0, (message.lParam & (1 << 30)) != 0};
            switch (const ui::KeyAction action = ui::ActionOfKey(*focused, key)) {
                case ui::KeyAction::Default:
                    break;
                case ui::KeyAction::SelectAll:
                    SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
                    return true;
                default:
                    // Neither translated nor dispatched: no WM_CHAR follows for the control to beep at.
                    ui::OnKeyAction(Roles(), *focused, action);
                    return true;
            }
        }
        if (focused && ui::IsOption(*focused)) {
            switch (message.wParam) {
                case VK_LEFT:
                case VK_UP:
                    MoveOptionSelection(*focused, false);
                    return true;
                case VK_RIGHT:
                case VK_DOWN:
                    MoveOptionSelection(*focused, true);
                    return true;
            }
        }
    }
    return false;
}

void Form1::UpdateSliderTip(std::optional<std::pair<ControlId, int>> dragged) {
    const HWND focus = GetFocus();
    const auto focused = ControlOf(focus);
    if (!dragged && focused && ui::GroupOfSlider(*focused) && !IsIconic(window_))
        dragged = std::pair{*focused, SliderValue(*focused)};
    if (!dragged) return sliderTip_.Hide();
    sliderTip_.Show(window_, Handle(dragged->first),
                    Utf8ToWide(ui::SliderName(dragged->first, dragged->second)));
}

void Form1::MoveFocus(bool backwards) {
    FocusControl(Handle(ui::NextTabStop(ControlOf(GetFocus()), backwards, SelectedOption())));
}

void Form1::MoveOptionSelection(ControlId from, bool forward) {
    const ControlId next = ui::OptionAfterArrow(from, forward);
    FocusControl(Handle(next));
    SelectOption(next);
    ui::OnClick(Roles(), next);
}

void Form1::FocusControl(HWND control) {
    // Windows' auto radio button selects itself and reports a click when it gets the focus other
    // than by a press of the mouse. A focus the window gives leaves the selection as it was.
    const auto selected = SelectedOption();
    movingFocus_ = true;
    SetFocus(control);
    movingFocus_ = false;
    if (SelectedOption() != selected) SelectOption(selected);
}

std::optional<ControlId> Form1::SelectedOption() {
    for (const ui::StyleOption& style : ui::kStyleOptions) {
        if (IsOptionSelected(style.option)) return style.option;
    }
    return std::nullopt;
}

void Form1::SelectOption(std::optional<ControlId> option) {
    for (const ui::StyleOption& style : ui::kStyleOptions) {
        SendMessageW(Handle(style.option), BM_SETCHECK, style.option == option ? BST_CHECKED : BST_UNCHECKED,
                     0);
    }
}

std::optional<ControlId> Form1::ControlOf(HWND control) const {
    // The control's id says its row; a window that is not one of ours may carry any id.
    if (!control) return std::nullopt;
    const auto row = static_cast<std::size_t>(GetDlgCtrlID(control) - kFirstControlId);
    if (row >= controls_.size() || controls_[row] != control) return std::nullopt;
    return static_cast<ControlId>(row);
}

LRESULT CALLBACK Form1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return form->HandleMessage(message, wParam, lParam);
    } catch (const std::exception&) {
        // No exception may cross into the system's code: the message is dropped instead.
        return 0;
    }
}

LRESULT Form1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the repaint covers everything, so erasing first would only flicker
        case WM_COMMAND:
            if (HIWORD(wParam) == EN_CHANGE && ControlOf(reinterpret_cast<HWND>(lParam)) == ui::kLineToSend) {
                textBox_.Recolour();
                return 0;
            }
            if (HIWORD(wParam) == BN_CLICKED && !movingFocus_) {
                if (const auto control = ControlOf(reinterpret_cast<HWND>(lParam)))
                    ui::OnClick(Roles(), *control);
            }
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == BCN_HOTITEMCHANGE && ControlOf(header->hwndFrom) == ui::kWavyButton) {
                const auto* hot = reinterpret_cast<const NMBCHOTITEM*>(lParam);
                textBox_.ShowWave((hot->dwFlags & HICF_ENTERING) != 0);
                return 0;
            }
            break;
        }
        case WM_HSCROLL:
            OnScroll(reinterpret_cast<HWND>(lParam), static_cast<ui::ScrollRequest>(LOWORD(wParam)));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return OnControlColour(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // with CS_DBLCLKS the second press of a double-click comes as these
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            OnMouseDown(message, lParam);
            return 0;
        case WM_XBUTTONDOWN:
        case WM_XBUTTONDBLCLK:
            OnMouseDown(message, lParam);
            return TRUE;  // unlike the other buttons' messages, a handled X button message answers TRUE
        case WM_LBUTTONUP:
            OnMouseUp(lParam);
            return 0;
        case WM_CAPTURECHANGED:
            boxClick_.CaptureLost();
            return 0;
        case WM_ACTIVATE:
            // Give the focus back to the control that had it when the window was left.
            if (LOWORD(wParam) == WA_INACTIVE) {
                focusBeforeDeactivation_ = GetFocus();
                sliderTip_.Hide();
            } else if (focusBeforeDeactivation_ && IsChild(window_, focusBeforeDeactivation_)) {
                FocusControl(focusBeforeDeactivation_);
                return 0;
            }
            break;
        case WM_DPICHANGED: {
            dpi_ = HIWORD(wParam);
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            const ui::PixelRect size = ui::FormRect(dpi_);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, size.Width(), size.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            LayOut();
            return 0;
        }
        case kLineNotPosted:
            ui::OnLineNotPosted(*this, static_cast<ui::Notice>(wParam));
            return 0;
        case WM_TIMER:
            if (wParam != NoticeBalloon::kHideTimer) break;
            notice_.Hide();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT Form1::OnControlColour(UINT message, HDC dc, HWND control) {
    const auto id = ControlOf(control);
    if (id && ui::Spec(*id).kind == ControlKind::Option) {
        SetTextColor(dc, ToColorRef(ui::Spec(*id).textColour.value_or(0xFFFFFF)));
        SetBkColor(dc, ToColorRef(ui::Spec(*id).background.value_or(0)));
        return reinterpret_cast<LRESULT>(optionBrush_.get());
    }
    return DefWindowProcW(window_, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
}

void Form1::OnScroll(HWND slider, ui::ScrollRequest request) {
    const auto id = ControlOf(slider);
    if (!id) return;
    SCROLLINFO thumb{sizeof thumb, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    if (request == ui::ScrollRequest::ThumbPosition || request == ui::ScrollRequest::ThumbTrack)
        GetScrollInfo(slider, SB_CTL, &thumb);
    // While the thumb is dragged the tip follows it; the value changes when it is let go.
    if (request == ui::ScrollRequest::ThumbTrack)
        UpdateSliderTip(std::pair{*id, static_cast<int>(thumb.nTrackPos)});
    if (const auto value = ui::SliderValueAfter(request, SliderValue(*id), thumb.nTrackPos))
        SetSliderValue(*id, *value);
}

void Form1::OnMouseDown(UINT message, LPARAM lParam) {
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    const auto hit = ui::WindowlessControlAt(x, y, dpi_);
    if (message == WM_LBUTTONDOWN && boxClick_.Press(hit)) {
        SetCapture(window_);
        return;
    }
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        ui::OnSurfaceMouseDown(*this, hit);
        return;
    }
    windowMovedByOtherButton = window_;
    const HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, EndMoveOnOtherButtonUp, nullptr, GetCurrentThreadId());
    ui::OnSurfaceMouseDown(*this, hit);
    if (hook) UnhookWindowsHookEx(hook);
    windowMovedByOtherButton = nullptr;
}

void Form1::OnMouseUp(LPARAM lParam) {
    if (!boxClick_.Pressed()) return;
    const auto clicked = boxClick_.Release(ui::WindowlessControlAt(static_cast<short>(LOWORD(lParam)),
                                                                   static_cast<short>(HIWORD(lParam)), dpi_));
    ReleaseCapture();
    if (clicked) ui::OnClick(Roles(), *clicked);
}

}  // namespace hue::win32

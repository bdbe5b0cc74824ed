// Form1's side of the handlers' seam over real windows: the controls' values, the chrome, the
// event loop and the chat link. The surface is in form1_surface.cpp.
#include <algorithm>
#include <chrono>

#include "client/client_windows.h"
#include "ui/handlers.h"
#include "ui/layout.h"
#include "ui/line_preview.h"
#include "ui/slider_names.h"
#include "win32/common/ansi_text.h"
#include "win32/hue-weaver/form1.h"
#include "win32/hue-weaver/single_instance.h"

namespace hue::win32 {
namespace {

using ui::ControlId;

// After the exit, the lines still on their way get at most this long.
constexpr auto kExitLimit = std::chrono::minutes(2);

}  // namespace

bool Form1::IsOptionSelected(ControlId option) {
    return SendMessageW(Handle(option), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Form1::SliderValue(ControlId slider) { return sliderValues_[static_cast<std::size_t>(slider)]; }

void Form1::SetSliderValue(ControlId slider, int value) {
    value = std::clamp(value, 0, ui::kSliderMax);
    int& current = sliderValues_[static_cast<std::size_t>(slider)];
    if (current == value) return;
    current = value;
    SetScrollPos(Handle(slider), SB_CTL, value, TRUE);
    accessibleNames_.Name(Handle(slider), Utf8ToWide(ui::SliderName(slider, value)));
    ui::OnSliderChanged(*this, slider);
    UpdateSliderTip();
}

ColourValue Form1::BackColour(ControlId swatch) { return backColours_[static_cast<std::size_t>(swatch)]; }

void Form1::SetBackColour(ControlId swatch, ColourValue colour) {
    backColours_[static_cast<std::size_t>(swatch)] = colour;
    const ui::PixelRect r = ui::ControlRect(swatch, dpi_);
    const RECT rect{r.left, r.top, r.right, r.bottom};
    InvalidateRect(window_, &rect, FALSE);
    textBox_.Recolour();
}

Text Form1::GetText(ControlId textBox) {
    const HWND box = Handle(textBox);
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(box, wide.data(), static_cast<int>(wide.size()))));
    return WideToText(wide);
}

void Form1::SetText(ControlId textBox, TextView text) {
    SetWindowTextW(Handle(textBox), TextToWide(text).c_str());
    if (textBox == ui::kStyleTag) textBox_.SetStyle(ui::StyleOfTag(text));
}

void Form1::ReleaseMouseCapture() { ReleaseCapture(); }

void Form1::SendSysCommand(std::uintptr_t wParam) {
    std::int16_t zero = 0;
    SendMessageA(window_, WM_SYSCOMMAND, static_cast<WPARAM>(wParam), reinterpret_cast<LPARAM>(&zero));
}

void Form1::SetWindowPosTopmost() {
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

void Form1::Minimise() { ShowWindow(window_, SW_MINIMIZE); }

ui::TwipsSize Form1::ScreenSize() {
    return {ui::PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), dpi_),
            ui::PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), dpi_)};
}

ui::TwipsSize Form1::WindowSize() {
    RECT rect;
    GetWindowRect(window_, &rect);
    return {ui::PixelsToTwips(rect.right - rect.left, dpi_), ui::PixelsToTwips(rect.bottom - rect.top, dpi_)};
}

void Form1::SetLeft(float twips) {
    RECT rect;
    GetWindowRect(window_, &rect);
    SetWindowPos(window_, nullptr, ui::TwipsToPixels(twips, dpi_), rect.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1::SetTop(float twips) {
    RECT rect;
    GetWindowRect(window_, &rect);
    SetWindowPos(window_, nullptr, rect.left, ui::TwipsToPixels(twips, dpi_), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1::ProcessPendingEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // The window was closed through the window system while a handler waited: end now.
        if (message.message == WM_QUIT) EndProgram();
        Dispatch(message);
    }
}

void Form1::WaitForEvents(ui::Clock::time_point deadline) {
    const auto remaining = deadline - Now();
    if (remaining <= ui::Clock::duration::zero()) return;
    // Rounded up: waking before the deadline would only cost another check.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
}

ui::Clock::time_point Form1::Now() { return ui::Clock::now(); }

std::string Form1::ScreenName() { return GetScreenName(chatClient_); }

void Form1::ShowNotice(ui::Notice notice) {
    notice_.Show(window_, Handle(ControlId::Text1), ui::TextOf(notice));
}

void Form1::EndProgram() {
    ReleaseSingleInstance();
    // No handler runs after this: the window is destroyed and no message is taken from the queue.
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    sender_.Finish(std::chrono::steady_clock::now() + kExitLimit);
    ExitProcess(0);
}

}  // namespace hue::win32

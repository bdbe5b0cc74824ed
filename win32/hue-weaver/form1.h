#pragma once

#include <array>
#include <optional>
#include <utility>

#include "client/chat_line_sender.h"
#include "ui/box_click.h"
#include "ui/form.h"
#include "ui/slider.h"
#include "win32/common/user32_window_system.h"
#include "win32/common/windows_api.h"
#include "win32/hue-weaver/accessible_names.h"
#include "win32/hue-weaver/faded_text_box.h"
#include "win32/hue-weaver/gdi_object.h"
#include "win32/hue-weaver/notice_balloon.h"
#include "win32/hue-weaver/slider_tip.h"

namespace hue::win32 {

// The window Form1: its controls made from the control table, its surface, and the window layer
// the handlers work through, in all of its roles.
class Form1 final : public ui::Controls,
                    public ui::Chrome,
                    public ui::Surface,
                    public ui::EventLoop,
                    public ui::ChatLink,
                    public ui::ColourDialog {
  public:
    explicit Form1(HINSTANCE instance);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Creates the window and its controls, hidden.
    bool Create();
    // Shows the window with the focus on the first control in tab order.
    void Show();

    // The window in all its roles, for the handlers.
    ui::Form Roles() { return {*this, *this, *this, *this, *this, *this}; }

    // Handles one message from the queue: Tab moves between the tab stops, the arrow keys move the
    // selection within the option group.
    void Dispatch(MSG& message);

    // ui::Controls
    int SliderValue(ui::ControlId slider) override;
    void SetSliderValue(ui::ControlId slider, int value) override;
    ColourValue BackColour(ui::ControlId swatch) override;
    void SetBackColour(ui::ControlId swatch, ColourValue colour) override;
    Text GetText(ui::ControlId textBox) override;
    void SetText(ui::ControlId textBox, TextView text) override;
    bool IsOptionSelected(ui::ControlId option) override;
    // ui::Chrome
    void ReleaseMouseCapture() override;
    void SendSysCommand(std::uintptr_t wParam) override;
    void SetWindowPosTopmost() override;
    void Minimise() override;
    ui::TwipsSize ScreenSize() override;
    ui::TwipsSize WindowSize() override;
    void SetLeft(float twips) override;
    void SetTop(float twips) override;
    // ui::Surface
    bool SetDrawStyle(int style) override;
    bool SetDrawMode(int mode) override;
    bool SetScaleMode(int mode) override;
    bool SetDrawWidth(int pixels) override;
    bool SetScaleHeight(float units) override;
    bool DrawBox(float x1, float y1, float x2, float y2, ColourValue colour) override;
    // ui::EventLoop
    void ProcessPendingEvents() override;
    void WaitForEvents(ui::Clock::time_point deadline) override;
    ui::Clock::time_point Now() override;
    // The window goes at once; the lines already handed over are still delivered while the client
    // answers, and the process ends when they are, or when the client leaves one unanswered.
    [[noreturn]] void EndProgram() override;
    // ui::ChatLink
    void QueueChatLine(Markup line) override { sender_.Send(std::move(line)); }
    std::string ScreenName() override;
    void ShowNotice(ui::Notice notice) override;
    // ui::ColourDialog
    std::optional<ColourValue> ChooseColour(ColourValue initial, const Palette& custom) override;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateControls();
    void LayOut();
    void OnPaint();
    void PaintWindowless(HDC dc);
    void OnScroll(HWND slider, ui::ScrollRequest request);
    bool OnKey(const MSG& message);
    // Shows the tip of the slider that has the focus or is dragged (at `dragged` with its value),
    // or hides it.
    void UpdateSliderTip(std::optional<std::pair<ui::ControlId, int>> dragged = std::nullopt);
    void OnMouseDown(UINT message, LPARAM lParam);
    void OnMouseUp(LPARAM lParam);
    LRESULT OnControlColour(UINT message, HDC dc, HWND control);
    void MoveFocus(bool backwards);
    void MoveOptionSelection(ui::ControlId from, bool forward);
    void FocusControl(HWND control);
    std::optional<ui::ControlId> SelectedOption();
    void SelectOption(std::optional<ui::ControlId> option);
    std::optional<ui::ControlId> ControlOf(HWND control) const;
    HWND Handle(ui::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

    HINSTANCE instance_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    std::array<HWND, ui::kControlCount> controls_{};
    std::array<Font, ui::kControlCount> fonts_;
    std::array<ColourValue, ui::kControlCount> backColours_{};
    std::array<int, ui::kControlCount> sliderValues_{};
    Brush optionBrush_;
    HWND focusBeforeDeactivation_ = nullptr;
    ui::BoxClick boxClick_;
    bool movingFocus_ = false;  // the focus is being moved by the window itself
    User32WindowSystem chatClient_;
    NoticeBalloon notice_;
    FadedTextBox textBox_;
    SliderTip sliderTip_;
    AccessibleNames accessibleNames_;
    ChatLineSender sender_;  // last: its thread may post to the window until the process ends

    // The drawing surface while a repaint runs.
    HDC paintDc_ = nullptr;
    int drawWidth_ = 1;
    float scaleHeight_ = 0;  // 0: pixels
};

}  // namespace hue::win32

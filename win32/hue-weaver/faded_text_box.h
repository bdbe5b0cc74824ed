#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fade/five_colour_fade.h"
#include "fade/text_style.h"
#include "win32/common/windows_api.h"
#include "win32/hue-weaver/gdi_object.h"

namespace hue::win32 {

// Text1: the system's edit control, which keeps the text, the caret, the selection, undo, the
// clipboard (plain text only) and input methods as users know them, with its painting taken over:
// every character in view is drawn in the colour the line would be sent in now, in the style
// chosen. Only the characters in view are drawn, so a keystroke costs little at any length.
class FadedTextBox {
  public:
    using Swatches = std::function<Palette()>;

    FadedTextBox() = default;
    FadedTextBox(const FadedTextBox&) = delete;
    FadedTextBox& operator=(const FadedTextBox&) = delete;

    // Takes over the edit control's painting; `swatches` tells the colours to fade through.
    void Attach(HWND edit, Swatches swatches);
    // The window's font for the box (at every layout) and the style drawn with it: the box is laid
    // out in the styled font, so the caret stays on the glyphs it draws.
    void SetFont(HFONT font);
    void SetStyle(TextStyle style);
    // The colours or the text changed: the box shows it at once.
    void Recolour();
    // Shows the letters bobbing as "Wavy" would send them, or on the line again.
    void ShowWave(bool wavy);

  private:
    struct View {
        DWORD selectionStart = 0, selectionEnd = 0;
        LRESULT firstVisible = 0;
        bool focused = false;
        friend bool operator==(const View&, const View&) = default;
    };

    static LRESULT CALLBACK Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Original(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    View CurrentView();
    void ApplyFont();
    void Paint();
    void PaintLetters(HDC dc, const RECT& client);

    HWND edit_ = nullptr;
    WNDPROC original_ = nullptr;
    Swatches swatches_;
    HFONT font_ = nullptr;
    Font styledFont_;  // the window's font in the style, if it could be made
    TextStyle style_ = TextStyle::None;
    bool wavy_ = false;
    int depth_ = 0;         // messages of the edit control's own under way
    bool changed_ = false;  // the text changed inside one of them
    std::wstring text_;
    std::vector<ColourValue> colours_;
    std::vector<INT> edges_;  // the right edge of each character in view, from the first one's left
};

}  // namespace hue::win32

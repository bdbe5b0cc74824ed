#include "win32/hue-weaver/faded_text_box.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "fade/span_fade.h"
#include "fade/utf16.h"
#include "ui/line_preview.h"
#include "win32/hue-weaver/colorref.h"
#include "win32/hue-weaver/double_buffer.h"

namespace hue::win32 {
namespace {

// Messages that only ask the control something, or that paint it: the view cannot change.
bool OnlyAsks(UINT message) {
    switch (message) {
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
        case WM_GETFONT:
        case WM_GETDLGCODE:
        case WM_GETOBJECT:
        case WM_NCHITTEST:
        case WM_SETCURSOR:
        case WM_NCPAINT:
        case WM_ERASEBKGND:
        case WM_PRINTCLIENT:
        case EM_GETSEL:
        case EM_POSFROMCHAR:
        case EM_CHARFROMPOS:
        case EM_GETFIRSTVISIBLELINE:
        case EM_GETLIMITTEXT:
        case EM_GETMODIFY:
        case EM_GETMARGINS:
            return true;
        default:
            return false;
    }
}

std::u16string_view Units(const std::wstring& text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 text");
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace

void FadedTextBox::Attach(HWND edit, Swatches swatches) {
    edit_ = edit;
    swatches_ = std::move(swatches);
    SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FadedTextBox::Proc)));
}

void FadedTextBox::SetFont(HFONT font) {
    font_ = font;
    ApplyFont();
}

void FadedTextBox::SetStyle(TextStyle style) {
    if (style == style_) return;
    style_ = style;
    ApplyFont();
}

void FadedTextBox::ApplyFont() {
    if (!edit_ || !font_) return;
    LOGFONTW face{};
    GetObjectW(font_, sizeof face, &face);
    const ui::FontStyle style = ui::FontStyleOf(style_);
    if (style.bold) face.lfWeight = FW_BOLD;
    face.lfItalic = style.italic;
    face.lfUnderline = style.underline;
    face.lfStrikeOut = style.strikeOut;
    Font styled(CreateFontIndirectW(&face));
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(styled ? styled.get() : font_), TRUE);
    styledFont_ = std::move(styled);  // the one it replaces is no longer the control's
    Recolour();
}

void FadedTextBox::Recolour() {
    if (!edit_) return;
    if (depth_ > 0) {
        changed_ = true;  // shown when the control's own message is done
        return;
    }
    RedrawWindow(edit_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void FadedTextBox::ShowWave(bool wavy) {
    if (wavy == wavy_) return;
    wavy_ = wavy;
    Recolour();
}

LRESULT CALLBACK FadedTextBox::Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<FadedTextBox*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
    return box->Handle(message, wParam, lParam);
}

LRESULT FadedTextBox::Original(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(original_, edit_, message, wParam, lParam);
}

FadedTextBox::View FadedTextBox::CurrentView() {
    View view;
    Original(EM_GETSEL, reinterpret_cast<WPARAM>(&view.selectionStart),
             reinterpret_cast<LPARAM>(&view.selectionEnd));
    view.firstVisible = Original(EM_GETFIRSTVISIBLELINE);
    view.focused = GetFocus() == edit_;
    return view;
}

LRESULT FadedTextBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        Paint();
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;  // the paint covers everything
    if (depth_ > 0 || OnlyAsks(message)) return Original(message, wParam, lParam);
    // Windows' edit control draws what it changes at once, in its own colours, outside WM_PAINT
    // (typing, selecting with the mouse or the keys); so whenever a message changed the text or
    // the view, the box is drawn again before the message returns.
    const View before = CurrentView();
    ++depth_;
    const LRESULT result = Original(message, wParam, lParam);
    --depth_;
    if (changed_ || CurrentView() != before) {
        changed_ = false;
        RedrawWindow(edit_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return result;
}

void FadedTextBox::Paint() {
    PAINTSTRUCT paint;
    const HDC target = BeginPaint(edit_, &paint);  // hides the caret while it draws
    RECT client;
    GetClientRect(edit_, &client);
    {
        // Drawn off screen and copied in one go, so the text never flickers through black.
        const DoubleBuffer buffer(target, client);
        FillRect(buffer.Dc(), &client, GetSysColorBrush(COLOR_WINDOW));
        {
            const SelectedObject font(buffer.Dc(), styledFont_ ? styledFont_.get() : font_);
            PaintLetters(buffer.Dc(), client);
        }
        buffer.Present();
    }
    EndPaint(edit_, &paint);
}

void FadedTextBox::PaintLetters(HDC dc, const RECT& client) {
    text_.resize(static_cast<std::size_t>(Original(WM_GETTEXTLENGTH)) + 1);
    text_.resize(
        static_cast<std::size_t>(Original(WM_GETTEXT, text_.size(), reinterpret_cast<LPARAM>(text_.data()))));
    if (text_.empty()) return;
    ui::PreviewColours(swatches_ ? swatches_() : Palette{}, Units(text_), colours_);

    const View view = CurrentView();
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetBkMode(dc, TRANSPARENT);
    const std::wstring_view text(text_);
    // The characters in view, each with its left edge and the left edge of the next, laid out from
    // the first one in view at the control's formatting rectangle. Asking the control for each
    // position (EM_POSFROMCHAR) would be simpler, but Wine's edit control lays the whole line out
    // again for every such question: seconds per keystroke at a few thousand characters.
    RECT format{};
    Original(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const auto first = static_cast<std::size_t>(view.firstVisible);
    if (first >= text.size()) return;
    // No more characters can show than pixels across the box.
    const std::size_t inView =
        std::min<std::size_t>(text.size() - first, static_cast<std::size_t>(client.right) + 2);
    edges_.resize(inView);
    SIZE extent{};
    int fit = 0;
    GetTextExtentExPointW(dc, text.data() + first, static_cast<int>(inView), client.right - format.left, &fit,
                          edges_.data(), &extent);
    struct Glyph {
        std::size_t at, units;
        int left, right, top;
    };
    // While the pointer rests on "Wavy", the letters bob as that button would send them: by the
    // character's place in the whole line, a surrogate pair counting once.
    std::size_t character = 0;
    if (wavy_) {
        for (std::size_t i = 0; i < first; ++i, ++character) {
            if (StartsSurrogatePair(text, i)) ++i;
        }
    }
    const int bob = std::max(1, static_cast<int>(metrics.tmHeight) / 6);
    std::vector<Glyph> glyphs;
    for (std::size_t i = first; i < first + inView; ++character) {
        const std::size_t units = StartsSurrogatePair(text, i) ? 2 : 1;
        const int left = format.left + (i == first ? 0 : edges_[i - first - 1]);
        if (left >= client.right) break;
        const int right = format.left + edges_[std::min(i + units, first + inView) - first - 1];
        // Raised is up the screen, where y is smaller.
        const int raise = wavy_ ? WaveRaise(WaveCounterAt(character + 1)) : 0;
        const int top = static_cast<int>(format.top) - raise * bob;
        glyphs.push_back({i, units, left, right, top});
        i += units;
    }
    // The selection shows while the box has the focus, as the edit control's own does; its
    // highlight goes down first, so no glyph's overhang is painted over.
    const bool showSelection = view.focused && view.selectionStart != view.selectionEnd;
    const auto selected = [&](const Glyph& g) {
        return showSelection && g.at >= view.selectionStart && g.at < view.selectionEnd;
    };
    for (const Glyph& g : glyphs) {
        if (!selected(g)) continue;
        const RECT highlight{g.left, g.top, g.right, g.top + metrics.tmHeight};
        FillRect(dc, &highlight, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    for (const Glyph& g : glyphs) {
        SetTextColor(dc, selected(g) ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ToColorRef(colours_[g.at]));
        ExtTextOutW(dc, g.left, g.top, 0, nullptr, text.data() + g.at, static_cast<UINT>(g.units), nullptr);
    }
}

}  // namespace hue::win32

// Form1's colour dialog: Windows' own, fully open, modal and owned by the window.
#include "win32/hue-weaver/form1.h"
// After <windows.h>, which it needs.
#include <commdlg.h>

#include <algorithm>

#include "win32/hue-weaver/colorref.h"

namespace hue::win32 {
namespace {

// The window stays above all others, so its dialog must too: an owned window is kept above its
// owner, but the dialog is made topmost as well, or another topmost window could cover it.
UINT_PTR CALLBACK KeepOnTop(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return 0;  // the dialog's own procedure handles every message as usual
}

}  // namespace

std::optional<ColourValue> Form1::ChooseColour(ColourValue initial, const Palette& custom) {
    // The swatches first; the other custom colours white, as the dialog's own start.
    COLORREF customColours[16];
    std::fill(std::begin(customColours), std::end(customColours), RGB(255, 255, 255));
    std::transform(custom.begin(), custom.end(), customColours, ToColorRef);
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = window_;
    choose.rgbResult = ToColorRef(initial);
    choose.lpCustColors = customColours;
    choose.Flags = CC_FULLOPEN | CC_RGBINIT | CC_ENABLEHOOK;
    choose.lpfnHook = KeepOnTop;
    sliderTip_.Hide();
    if (!ChooseColorW(&choose)) return std::nullopt;
    return static_cast<ColourValue>(choose.rgbResult & 0xFFFFFF);
}

}  // namespace hue::win32

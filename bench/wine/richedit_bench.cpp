// The road not taken for Text1, measured: the system's rich edit control (MSFTEDIT's RICHEDIT50W)
// with every character given its colour by EM_SETCHARFORMAT, as a keystroke would need (each
// keystroke deals the slices anew, so every character may change colour). Prints, for each length,
// the time to colour the whole line once and how many undo steps the colouring left behind.
// Run under Wine: richedit-bench.exe [length]...
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fade/five_colour_fade.h"
#include "win32/common/windows_api.h"
// After <windows.h>, which it needs.
#include <richedit.h>

namespace {

double ColourEveryCharacter(HWND edit, std::size_t length) {
    std::vector<hue::ColourValue> ramp;
    hue::FiveColourRamp(hue::ComponentsOfPalette(hue::kStartupPalette), length, ramp);
    const auto start = std::chrono::steady_clock::now();
    SendMessageW(edit, WM_SETREDRAW, FALSE, 0);
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    for (std::size_t i = 0; i < length; ++i) {
        format.crTextColor = ramp[i];
        SendMessageW(edit, EM_SETSEL, i, i + 1);
        SendMessageW(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    }
    SendMessageW(edit, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (!LoadLibraryW(L"msftedit.dll")) {
        std::printf("no msftedit.dll\n");
        return 1;
    }
    std::vector<std::size_t> lengths;
    for (int i = 1; i < argc; ++i) lengths.push_back(static_cast<std::size_t>(std::atoi(argv[i])));
    if (lengths.empty()) lengths = {100, 2000};
    const HWND edit =
        CreateWindowExW(WS_EX_CLIENTEDGE, MSFTEDIT_CLASS, L"", WS_POPUP | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0,
                        145, 21, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!edit) return 1;
    SendMessageW(edit, EM_SETUNDOLIMIT, 100, 0);
    for (const std::size_t length : lengths) {
        std::wstring line;
        while (line.size() < length) line += L"The quick brown fox jumps over the lazy dog. ";
        line.resize(length);
        SetWindowTextW(edit, line.c_str());
        SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
        const double milliseconds = ColourEveryCharacter(edit, length);
        int undoSteps = 0;
        while (undoSteps < 1000 && SendMessageW(edit, EM_CANUNDO, 0, 0) && SendMessageW(edit, EM_UNDO, 0, 0))
            ++undoSteps;
        std::printf(
            "rich edit, %zu characters: colouring every character takes %.1f ms; it left %d undo steps\n",
            length, milliseconds, undoSteps);
    }
    DestroyWindow(edit);
    return 0;
}

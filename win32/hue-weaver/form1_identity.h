#pragma once

// How other programs find the tool's window and its controls: a second start of the tool, and
// the end-to-end tests' ui-probe.
namespace hue::win32 {

inline constexpr wchar_t kForm1Class[] = L"HueWeaverForm1";

// A control's id is this plus its row in the control table.
inline constexpr int kFirstControlId = 100;

}  // namespace hue::win32

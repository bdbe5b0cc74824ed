#pragma once

namespace hue::win32 {

// One copy of the tool at a time: a second start would announce the tool a second time and put a
// second window exactly on top of the first.

// Claims the tool's named mutex for this process; false when another copy holds it.
bool ClaimSingleInstance();
// Lets a new copy start while this one finishes its exit.
void ReleaseSingleInstance();
// Brings the running copy's window to the front, if it is shown yet.
void BringRunningCopyForward();

}  // namespace hue::win32

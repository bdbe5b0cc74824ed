// hue-weaver.exe: the window Form1 and its message loop.
#include "ui/handlers.h"
#include "win32/hue-weaver/com_apartment.h"
#include "win32/hue-weaver/form1.h"
#include "win32/hue-weaver/single_instance.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const hue::win32::ComApartment com;  // before the window, which uses it, and gone after it
    // A second copy announces nothing: it brings the running one forward and ends.
    if (!hue::win32::ClaimSingleInstance()) {
        hue::win32::BringRunningCopyForward();
        return 0;
    }
    hue::win32::Form1 form(instance);
    if (!form.Create()) return 1;
    // The load handler runs before the window is first shown.
    hue::ui::OnLoad(form.Roles());
    form.Show();

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) form.Dispatch(message);
    // Closed through the window system: no announcements.
    form.EndProgram();
}

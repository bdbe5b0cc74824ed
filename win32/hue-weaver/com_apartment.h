#pragma once

#include "win32/common/windows_api.h"
// After <windows.h>, which it needs.
#include <objbase.h>

namespace hue::win32 {

// Makes the calling thread a single-threaded COM apartment for as long as it lives, as a thread that
// runs windows and the accessibility services wants: a whole-thread choice, so it is made where the
// thread starts. If COM cannot be started the thread runs without it, and what uses COM does
// without (AccessibleNames).
class ComApartment {
  public:
    ComApartment() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (started_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

  private:
    bool started_;
};

}  // namespace hue::win32

#pragma once

#include <memory>
#include <string>

#include "win32/common/windows_api.h"

namespace hue::win32 {

// Names a control for screen readers: its window text, which the system's accessibility proxies
// read, and, where the system has them, a dynamic annotation of its accessible name. The
// annotations use COM, which must be started on the thread before this is made (main does).
class AccessibleNames {
  public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    void Name(HWND control, const std::wstring& name);

  private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace hue::win32

#pragma once

#include <memory>
#include <type_traits>

#include "win32/common/windows_api.h"

namespace hue::win32 {

struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

// Owns a brush, font, bitmap or pen the program made, and deletes it when it goes.
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, DeleteGdiObject>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;
using Pen = GdiObject<HPEN>;

struct DeleteMemoryDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

// Owns a memory device context (CreateCompatibleDC).
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DeleteMemoryDc>;

// Selects an object into a device context for as long as it lives, then selects back the one it
// replaced: an object must not be deleted while selected, nor a context left holding another's.
class SelectedObject {
  public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), replaced_(SelectObject(dc, object)) {}
    ~SelectedObject() {
        if (replaced_) SelectObject(dc_, replaced_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

  private:
    HDC dc_;
    HGDIOBJ replaced_;
};

}  // namespace hue::win32

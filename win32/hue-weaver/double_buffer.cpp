#include "win32/hue-weaver/double_buffer.h"

namespace hue::win32 {

DoubleBuffer::DoubleBuffer(HDC target, const RECT& client)
    : target_(target),
      client_(client),
      dc_(CreateCompatibleDC(target)),
      bitmap_(CreateCompatibleBitmap(target, client.right, client.bottom)),
      selected_(dc_.get(), bitmap_.get()) {}

void DoubleBuffer::Present() const {
    BitBlt(target_, 0, 0, client_.right, client_.bottom, dc_.get(), 0, 0, SRCCOPY);
}

}  // namespace hue::win32

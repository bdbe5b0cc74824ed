#pragma once

#include <cstdint>

namespace hue::win32 {

// A 64-bit millisecond count carried on from a 32-bit one that wraps every 49.7 days: `last` (0:
// nothing read yet) moved on by the 32-bit distance to the reading `now`. A reading from before
// `last` (another thread's, taken a moment earlier) leaves it as it is, so the count never goes
// back; readings more than 24.8 days apart lose the time between them.
constexpr std::uint64_t ExtendTickCount(std::uint64_t last, std::uint32_t now) {
    if (last == 0) return now;
    const std::uint32_t step = now - static_cast<std::uint32_t>(last);
    return step < 0x80000000u ? last + step : last;
}

}  // namespace hue::win32

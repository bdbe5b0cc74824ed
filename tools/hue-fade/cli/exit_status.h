#pragma once

namespace hue {

// How the command ends when not every line was written: a line or an input it could not take (a
// bad option too), or an output it could not write.
inline constexpr int kBadInput = 2;
inline constexpr int kWriteFailed = 1;

}  // namespace hue

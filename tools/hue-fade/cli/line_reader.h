#pragma once

#include <functional>
#include <string_view>

#include "tools/hue-fade/bytes/output_buffer.h"

namespace hue {

// Reads `fd` to its end and calls `onLine` with every line, without its "\n" or "\r\n"; a last line
// without an ending counts too. What is pending in `output` is written whenever the next read would
// block, so a pipe that feeds lines one at a time gets each faded line back at once, while a file
// or a busy pipe is answered in large writes. Returns false on a read error (errno tells which).
bool ForEachLine(int fd, OutputBuffer& output, const std::function<void(std::string_view)>& onLine);

}  // namespace hue

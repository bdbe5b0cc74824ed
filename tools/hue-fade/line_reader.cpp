#include "tools/hue-fade/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace hue {
namespace {

constexpr std::size_t kReadSize = 64 * 1024;

bool ReadableNow(int fd) {
    pollfd query{fd, POLLIN, 0};
    // Readable, at its end or broken: in each case the read will not wait.
    return poll(&query, 1, 0) != 0;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

bool ForEachLine(int fd, Output& output, const std::function<void(std::string_view)>& onLine) {
    std::vector<char> buffer(kReadSize);
    std::string carried;  // the start of a line that the last read cut off
    // Once standard output has failed there is no one left to answer.
    while (!output.Failed()) {
        if (output.Pending() > 0 && !ReadableNow(fd)) output.Flush();
        const ssize_t count = read(fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) break;
        std::string_view chunk(buffer.data(), static_cast<std::size_t>(count));
        while (!chunk.empty()) {
            const void* newline = std::memchr(chunk.data(), '\n', chunk.size());
            if (newline == nullptr) {
                carried.append(chunk);
                break;
            }
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - chunk.data());
            if (carried.empty()) {
                onLine(WithoutCarriageReturn(chunk.substr(0, length)));
            } else {
                carried.append(chunk.substr(0, length));
                onLine(WithoutCarriageReturn(carried));
                carried.clear();
            }
            chunk.remove_prefix(length + 1);
        }
    }
    if (!carried.empty() && !output.Failed()) onLine(WithoutCarriageReturn(carried));
    return true;
}

}  // namespace hue

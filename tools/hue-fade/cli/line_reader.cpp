#include "tools/hue-fade/cli/line_reader.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace hue {
namespace {

constexpr std::size_t kReadSize = 128 * 1024;

// Whether reading `fd` never waits: a file's next read always comes at once, while a pipe or a
// terminal may keep the reader waiting for the next line.
bool NeverWaits(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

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

bool ForEachLine(int fd, OutputBuffer& output, const std::function<void(std::string_view)>& onLine) {
    // One buffer: a line that a read cuts off is moved to its front, and the buffer doubles while a
    // line fills it, so a long line is read in place rather than gathered in a copy.
    std::size_t capacity = kReadSize;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t begin = 0;  // the start of the line not yet ended
    std::size_t end = 0;    // the end of what has been read
    const bool neverWaits = NeverWaits(fd);
    // Once standard output has failed there is no one left to answer.
    while (!output.Failed()) {
        if (!neverWaits && output.Pending() > 0 && !ReadableNow(fd)) output.Flush();
        if (end == capacity) {
            if (begin > 0) {
                std::memmove(buffer.get(), buffer.get() + begin, end - begin);
            } else {
                auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity);
                std::memcpy(larger.get(), buffer.get(), end);
                buffer = std::move(larger);
                capacity *= 2;
            }
            end -= begin;
            begin = 0;
        }
        const ssize_t count = read(fd, buffer.get() + end, capacity - end);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) break;
        // Only what was just read can hold the newline that ends the line.
        std::size_t from = end;
        end += static_cast<std::size_t>(count);
        while (const void* newline = std::memchr(buffer.get() + from, '\n', end - from)) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(newline) - buffer.get());
            onLine(WithoutCarriageReturn(std::string_view(buffer.get() + begin, at - begin)));
            begin = at + 1;
            from = begin;
        }
    }
    if (begin < end && !output.Failed())
        onLine(WithoutCarriageReturn(std::string_view(buffer.get() + begin, end - begin)));
    return true;
}

}  // namespace hue

#include "tools/hue-fade/cli/line_reader.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

}  // namespace

LineReader::LineReader(int fd, OutputBuffer& output)
    : fd_(fd),
      output_(output),
      neverWaits_(NeverWaits(fd)),
      capacity_(kReadSize),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

std::optional<std::string_view> LineReader::NextAfterReading() {
    from_ = end_;
    // Once standard output has failed there is no one left to answer.
    while (!ended_ && !output_.Failed()) {
        if (!neverWaits_ && output_.Pending() > 0 && !ReadableNow(fd_)) output_.Flush();
        if (end_ == capacity_) {
            if (begin_ > 0) {
                std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
            } else {
                auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity_);
                std::memcpy(larger.get(), buffer_.get(), end_);
                buffer_ = std::move(larger);
                capacity_ *= 2;
            }
            end_ -= begin_;
            from_ -= begin_;
            begin_ = 0;
        }
        const ssize_t count = read(fd_, buffer_.get() + end_, capacity_ - end_);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error_ = errno;
            ended_ = true;
            return std::nullopt;
        }
        if (count == 0) {
            ended_ = true;
            break;
        }
        end_ += static_cast<std::size_t>(count);
        // The line's bytes before `from_` were looked at for its end only.
        const bool wholeLineLookedAt = from_ == begin_;
        if (const char* newline = FindLineEnd(buffer_.get() + from_, buffer_.get() + end_, ascii_)) {
            ascii_ = ascii_ && wholeLineLookedAt;
            return LineTo(newline);
        }
        from_ = end_;
    }
    // The last line, when the input does not end with a newline.
    if (begin_ < end_ && error_ == 0 && !output_.Failed()) {
        ascii_ = false;
        return Take(end_, end_);
    }
    return std::nullopt;
}

}  // namespace hue

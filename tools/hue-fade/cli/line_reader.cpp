#include "tools/hue-fade/cli/line_reader.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace hue {
namespace {

constexpr std::size_t kReadSize = 128 * 1024;
// Files up to this size are mapped whole, and their pages read in at once; a larger one is read, as
// a mapping of it would hold that much memory and could not be made at all in 32 bits.
constexpr std::size_t kMostMapped = std::size_t{256} << 20;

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

LineReader::LineReader(int fd, const std::string& name, OutputBuffer& output, bool checksUtf8)
    : fd_(fd),
      checksUtf8_(checksUtf8),
      output_(output),
      neverWaits_(NeverWaits(fd)),
      capacity_(kReadSize),
      buffer_(static_cast<char*>(std::malloc(capacity_))),
      // Smaller files are read at a read or two.
      mapped_(fd, name, 2 * kReadSize, kMostMapped),
      bytes_(buffer_.get()) {
    if (!buffer_) throw std::bad_alloc();
    if (mapped_.Mapped()) bytes_ = mapped_.Bytes();
}

LineReader::~LineReader() {
    if (mapped_.Mapped()) mapped_.MarkRead(end_);
}

std::string LineReader::Why() const {
    return shortened_ ? std::string(kShortenedWhileRead) : std::string(std::strerror(error_));
}

bool LineReader::EndMapping() {
    switch (mapped_.SizeNow()) {
        case MappedInput::Since::Shortened:
            shortened_ = true;
            ended_ = true;
            return false;
        case MappedInput::Since::Same:
            // The line not yet ended, if any, is the input's last, and is given from where it is; the
            // offset is left past it as the reader ends.
            ended_ = true;
            return false;
        case MappedInput::Since::Grown:
            break;
    }
    const std::size_t unended = end_ - begin_;
    while (capacity_ < unended + kReadSize) capacity_ *= 2;
    buffer_.reset(static_cast<char*>(std::malloc(capacity_)));
    if (!buffer_) throw std::bad_alloc();
    std::memcpy(buffer_.get(), bytes_ + begin_, unended);
    bytes_ = buffer_.get();
    mapped_.MarkRead(mapped_.Size());
    mapped_.Unmap();
    StartAtLine();
    return true;
}

void LineReader::StartAtLine() {
    end_ -= begin_;
    from_ -= begin_;
    checked_ -= begin_;
    begin_ = 0;
}

void LineReader::MakeRoom() {
    const std::size_t unended = end_ - begin_;
    if (unended <= capacity_ / 2) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, unended);
    } else {
        char* const larger = static_cast<char*>(std::realloc(buffer_.get(), 2 * capacity_));
        if (!larger) throw std::bad_alloc();
        // realloc freed the old bytes (or kept them as `larger`): the pointer is let go, not freed.
        static_cast<void>(buffer_.release());
        buffer_.reset(larger);
        bytes_ = larger;
        capacity_ *= 2;
        if (begin_ > 0) std::memmove(buffer_.get(), buffer_.get() + begin_, unended);
    }
    StartAtLine();
}

std::optional<std::string_view> LineReader::NextAfterReading() {
    from_ = end_;
    // Once standard output has failed there is no one left to answer.
    while (!ended_ && !output_.Failed()) {
        // A mapped file is taken a read's worth at a time too: each piece is searched and checked
        // while it is in the cache, and a long line is not gone over whole by one and then the other.
        if (mapped_.Mapped() && end_ < mapped_.Size()) {
            end_ += std::min(mapped_.Size() - end_, kReadSize);
            if (const char* newline = Search()) return LineTo(newline);
            from_ = end_;
            continue;
        }
        if (mapped_.Mapped() && !EndMapping()) break;
        if (!neverWaits_ && output_.Pending() > 0 && !ReadableNow(fd_)) output_.Flush();
        if (WantsRoom()) MakeRoom();
        // A read's worth at a time, however large the buffer has grown: the end of a long line is seen
        // before much of the next one has been read behind it.
        const ssize_t count = read(fd_, buffer_.get() + end_, std::min(capacity_ - end_, kReadSize));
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
        if (const char* newline = Search()) return LineTo(newline);
        from_ = end_;
    }
    // The last line, when the input does not end with a newline.
    if (begin_ < end_ && !Failed() && !output_.Failed()) {
        if (checksUtf8_) {
            Check(bytes_ + end_, true, false);
            utf8_ = checkedUtf8_;
        }
        return Take(end_, end_);
    }
    return std::nullopt;
}

}  // namespace hue

#include "tools/hue-fade/output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace hue {
namespace {

// Room for many lines between writes; pages that are never written cost nothing.
constexpr std::size_t kMinimumCapacity = 1024 * 1024;

}  // namespace

Output::Output(int fd) : fd_(fd), isTerminal_(isatty(fd) == 1) {}

Output::~Output() { Flush(); }

char* Output::Reserve(std::size_t bytes) {
    // What is pending goes out rather than into a larger copy: a long line's room is reserved
    // generously, and growing would touch fresh memory and copy what could simply be written.
    if (capacity_ - size_ < bytes && size_ > 0) Flush();
    if (capacity_ - size_ < bytes) {
        // Grown without zeroing: a long line's markup runs to megabytes.
        capacity_ = std::max({capacity_ * 2, bytes, kMinimumCapacity});
        data_ = std::make_unique_for_overwrite<char[]>(capacity_);
    }
    return data_.get() + size_;
}

void Output::Append(std::string_view bytes) {
    char* out = Reserve(bytes.size());
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    Commit(out + bytes.size());
}

bool Output::Flush() {
    std::size_t written = 0;
    while (!failed_ && written < size_) {
        const ssize_t n = write(fd_, data_.get() + written, size_ - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    size_ = 0;
    return !failed_;
}

}  // namespace hue

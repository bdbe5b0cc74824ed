#include "tools/hue-fade/bytes/output_buffer.h"

#include <algorithm>
#include <cstring>

namespace hue {
namespace {

// Room for many lines between writes; pages that are never written cost nothing.
constexpr std::size_t kMinimumCapacity = 1024 * 1024;

}  // namespace

char* OutputBuffer::ReserveAfterMakingRoom(std::size_t bytes) {
    // What is pending goes out rather than into a larger copy: a long line's room is reserved
    // generously, and growing would touch fresh memory and copy what could simply be written.
    if (capacity_ - size_ < bytes && size_ > 0) Flush();
    if (capacity_ - size_ < bytes) {
        // Grown without zeroing: a long line's markup runs to megabytes.
        capacity_ = std::max({capacity_ * 2, bytes, kMinimumCapacity});
        data_ = std::make_unique_for_overwrite<char[]>(capacity_);
    }
    reservedEnd_ = data_.get() + size_ + bytes;
    GuardBeyondRoom();
    return data_.get() + size_;
}

void OutputBuffer::Append(std::string_view bytes) {
    char* out = Reserve(bytes.size());
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    Commit(out + bytes.size());
}

bool OutputBuffer::Flush() {
    if (!failed_ && size_ > 0) failed_ = !sink_.Write(std::string_view(data_.get(), size_));
    handedOn_ += size_;
    size_ = 0;
    return !failed_;
}

}  // namespace hue

#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#define HUE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HUE_ADDRESS_SANITIZER 1
#endif
#endif
#if HUE_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace hue {

// Where finished output goes: a file, a pipe, a string in a test or on a page.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // Writes all of `bytes`; false when it could not.
    virtual bool Write(std::string_view bytes) = 0;
};

// A string as the place output goes: for tests, and for a front end that shows the output itself.
class StringSink final : public ByteSink {
  public:
    bool Write(std::string_view bytes) override {
        text.append(bytes);
        return true;
    }
    std::string text;
};

// Output gathered in memory and handed to its sink in large pieces. Writers reserve room, write
// through the pointer and commit what they wrote.
class OutputBuffer {
  public:
    explicit OutputBuffer(ByteSink& sink) : sink_(sink) {}
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    // At least `bytes` writable bytes at the end of what is pending, which may be written out first.
    char* Reserve(std::size_t bytes) {
        if (capacity_ - size_ < bytes) return ReserveAfterMakingRoom(bytes);
        reservedEnd_ = data_.get() + size_ + bytes;
        GuardBeyondRoom();
        return data_.get() + size_;
    }
    // Everything up to `end`, a pointer into the room last reserved, becomes pending. A writer that
    // wrote past its room has overwritten memory: that is stopped here, once per line.
    void Commit(char* end) {
        if (end > reservedEnd_) std::abort();
        size_ = static_cast<std::size_t>(end - data_.get());
    }
    void Append(std::string_view bytes);

    std::size_t Pending() const { return size_; }
    // How many bytes have been committed in all, pending or handed on.
    std::size_t Committed() const { return handedOn_ + size_; }
    // The last `count` bytes committed, which must still be pending: a writer reserves once for its
    // line, so the line stays whole in the buffer. For looking at a line just written, and taking it
    // back when it is not wanted after all.
    std::string_view Last(std::size_t count) const {
        if (count > size_) std::abort();
        return std::string_view(data_.get() + size_ - count, count);
    }
    void TakeBack(std::size_t count) {
        if (count > size_) std::abort();
        size_ -= count;
    }
    // Hands everything pending to the sink; false once the sink has failed.
    bool Flush();
    bool Failed() const { return failed_; }

  private:
    char* ReserveAfterMakingRoom(std::size_t bytes);
    // Under the address sanitizer, the bytes just past the room reserved may not be touched, so a
    // writer that stores past its room is caught at the store, not let into the spare capacity.
    void GuardBeyondRoom() {
#if HUE_ADDRESS_SANITIZER
        constexpr std::size_t kGuard = 64;  // more than any writer's fixed-size stores
        char* const room = data_.get() + size_;
        ASAN_UNPOISON_MEMORY_REGION(room, static_cast<std::size_t>(reservedEnd_ - room));
        const auto spare = static_cast<std::size_t>(data_.get() + capacity_ - reservedEnd_);
        ASAN_POISON_MEMORY_REGION(reservedEnd_, spare < kGuard ? spare : kGuard);
#endif
    }

    ByteSink& sink_;
    bool failed_ = false;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t handedOn_ = 0;
    char* reservedEnd_ = nullptr;
};

}  // namespace hue

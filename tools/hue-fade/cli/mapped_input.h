#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace hue {

// The rest of a file, from its offset to its end, mapped into memory and read from there: a file's
// bytes are then not copied into a buffer first, which for a filter that reads back tens of
// megabytes is a third of its time. Only a regular file of a size that is sure to map is mapped.
class MappedInput {
  public:
    // Maps the rest of the file `fd` when it is a regular file of more than `least` and at most
    // `most` bytes and the mapping can be made; else maps nothing. `name` is the file's for the
    // message of a file that shrinks while it is read (see below).
    MappedInput(int fd, const std::string& name, std::size_t least, std::size_t most);
    ~MappedInput() { Unmap(); }
    MappedInput(const MappedInput&) = delete;
    MappedInput& operator=(const MappedInput&) = delete;

    bool Mapped() const { return bytes_ != nullptr; }
    const char* Bytes() const { return bytes_; }
    std::size_t Size() const { return size_; }
    // Lets the mapping go, with the file's offset put past it, where reading goes on.
    void Leave();

  private:
    void Unmap();

    int fd_;
    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
    const char* bytes_ = nullptr;  // the file's bytes from its offset
    std::size_t size_ = 0;
    off_t end_ = 0;  // the file offset after the mapped bytes
};

}  // namespace hue

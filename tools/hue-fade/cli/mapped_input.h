#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace hue {

// Why a file could not be read to its end while it was mapped.
inline constexpr std::string_view kShortenedWhileRead = "it was shortened while it was read";

// The rest of a file, from its offset to its end, mapped into memory and read from there: a file's
// bytes are then not copied into a buffer first, which for a filter that reads back tens of
// megabytes is a third of its time. Only a regular file of a size that is sure to map is mapped.
class MappedInput {
  public:
    // Maps the rest of the file `fd` when it is a regular file of more than `least` and at most
    // `most` bytes and the mapping can be made; else maps nothing. `name` is the file's for the
    // message of a file that is shortened while it is read (see the source).
    MappedInput(int fd, const std::string& name, std::size_t least, std::size_t most);
    ~MappedInput() { Unmap(); }
    MappedInput(const MappedInput&) = delete;
    MappedInput& operator=(const MappedInput&) = delete;

    bool Mapped() const { return bytes_ != nullptr; }
    const char* Bytes() const { return bytes_; }
    std::size_t Size() const { return size_; }

    // How the file's size now compares with what was mapped.
    enum class Since { Same, Grown, Shortened };
    Since SizeNow() const;
    // Puts the file's offset `read` bytes into the mapped ones, as reading them would have left it.
    void MarkRead(std::size_t read) const;
    // Lets the mapping go.
    void Unmap();

  private:
    int fd_;
    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
    const char* bytes_ = nullptr;  // the file's bytes from its offset
    std::size_t size_ = 0;
    off_t start_ = 0;  // the file offset of bytes_
};

}  // namespace hue

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace hue {

// Standard output, gathered in memory and written out in large pieces. Writers reserve room, write
// through the pointer and commit what they wrote.
class Output {
  public:
    explicit Output(int fd);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    // At least `bytes` writable bytes at the end of what is pending, which may be written out first.
    char* Reserve(std::size_t bytes);
    // Everything up to `end`, a pointer into the room last reserved, becomes pending.
    void Commit(char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
    void Append(std::string_view bytes);

    std::size_t Pending() const { return size_; }
    bool IsTerminal() const { return isTerminal_; }
    // Writes everything pending; false once any write has failed.
    bool Flush();
    bool Failed() const { return failed_; }

  private:
    int fd_;
    bool isTerminal_;
    bool failed_ = false;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace hue

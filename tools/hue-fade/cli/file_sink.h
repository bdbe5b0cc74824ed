#pragma once

#include "tools/hue-fade/bytes/output_buffer.h"

namespace hue {

// A file descriptor as the place output goes, keeping the error of the write that failed.
class FileSink final : public ByteSink {
  public:
    explicit FileSink(int fd) : fd_(fd) {}
    bool Write(std::string_view bytes) override;
    // The errno of the failed write; 0 while none failed.
    int Error() const { return error_; }

  private:
    int fd_;
    int error_ = 0;
};

// Asks for a pipe of a megabyte when `fd` is a smaller one: the program reading it then takes many
// batches at a time, and the two need not wake each other for every 64 KB, which costs more than
// copying the bytes. A pipe that is not widened, as where the system refuses, works as well, only
// slower.
void WidenPipe(int fd);

}  // namespace hue

#include "tools/hue-fade/cli/file_sink.h"

#include <unistd.h>

#include <cerrno>

namespace hue {

bool FileSink::Write(std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd_, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing and reports no error would loop for ever.
            error_ = n < 0 ? errno : EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace hue

#include "tools/hue-fade/cli/file_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace hue {
namespace {

// As large as Linux lets any user make a pipe, unless its administrator chose otherwise.
constexpr int kWidePipe = 1024 * 1024;

}  // namespace

void WidenPipe([[maybe_unused]] int fd) {
#if defined(F_SETPIPE_SZ)
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return;
    // Never narrowed: whoever made the pipe may have made it wider still.
    if (fcntl(fd, F_GETPIPE_SZ) >= kWidePipe) return;
    fcntl(fd, F_SETPIPE_SZ, kWidePipe);
#endif
}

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

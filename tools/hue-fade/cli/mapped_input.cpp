#include "tools/hue-fade/cli/mapped_input.h"

#include "tools/hue-fade/cli/exit_status.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace hue {
namespace {

// A file that another program shortens while it is mapped takes its bytes from under the reader:
// touching them raises SIGBUS. The program then ends with a message, as when a read fails, rather
// than being killed without one. The message is made beforehand: the handler may only write it.
char shortenedMessage[4352];
std::size_t shortenedLength = 0;
struct sigaction actionBefore {};

void OnShortenedFile(int) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, shortenedMessage, shortenedLength);
    _exit(kBadInput);
}

void CatchShortening(const std::string& name) {
    std::string message = "hue-fade: cannot read " + name + ": it was shortened while it was read";
    message.resize(std::min(message.size(), sizeof shortenedMessage - 1));
    message += '\n';
    shortenedLength = message.size();
    std::memcpy(shortenedMessage, message.data(), shortenedLength);
    struct sigaction action {};
    action.sa_handler = OnShortenedFile;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &actionBefore);
}

}  // namespace

MappedInput::MappedInput(int fd, const std::string& name, std::size_t least, std::size_t most) : fd_(fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return;
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    if (offset < 0 || offset >= status.st_size) return;
    const auto size = static_cast<std::size_t>(status.st_size - offset);
    if (size <= least || size > most) return;
    // A mapping starts at a page: the offset's page, and the bytes before it in that page skipped.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t skipped = static_cast<std::size_t>(offset) % page;
    // Its pages are read in at once, not a fault at a time as the reader comes to them.
    void* const mapping = mmap(nullptr, skipped + size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd,
                               offset - static_cast<off_t>(skipped));
    if (mapping == MAP_FAILED) return;
    CatchShortening(name);
    mapping_ = mapping;
    mappingSize_ = skipped + size;
    bytes_ = static_cast<const char*>(mapping) + skipped;
    size_ = size;
    end_ = status.st_size;
}

void MappedInput::Leave() {
    if (!Mapped()) return;
    lseek(fd_, end_, SEEK_SET);
    Unmap();
}

void MappedInput::Unmap() {
    if (!mapping_) return;
    munmap(mapping_, mappingSize_);
    sigaction(SIGBUS, &actionBefore, nullptr);
    mapping_ = nullptr;
    bytes_ = nullptr;
    size_ = 0;
}

}  // namespace hue

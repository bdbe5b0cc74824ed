#include "tools/hue-fade/cli/mapped_input.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "tools/hue-fade/cli/exit_status.h"

namespace hue {
namespace {

// A file that another program shortens while it is mapped takes its bytes from under the reader:
// touching a page past its new end raises SIGBUS. The program then ends with a message and the
// status of an input that could not be read, rather than being killed without one; what it had
// not written yet is lost with it. Any other SIGBUS, a fault elsewhere or one sent by another
// program, is left to the action that was there before. What the handler needs is set beforehand:
// it may only write the message.
char shortenedMessage[4352];
std::size_t shortenedLength = 0;
const char* volatile mappedFrom = nullptr;
const char* volatile mappedTo = nullptr;
struct sigaction actionBefore {};

void OnBusError(int, siginfo_t* info, void*) {
    // A signal sent by a program has a code of its own, at most 0, and no address.
    const char* const at = static_cast<const char*>(info->si_addr);
    if (info->si_code > 0 && at >= mappedFrom && at < mappedTo) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, shortenedMessage, shortenedLength);
        _exit(kBadInput);
    }
    // Raised again under the action from before, it takes effect as the handler returns.
    sigaction(SIGBUS, &actionBefore, nullptr);
    raise(SIGBUS);
}

// For the mapping of `size` bytes at `from`, whole pages: a vector search may read the block that
// holds the first byte, from before it.
void CatchShortening(const std::string& name, const void* from, std::size_t size) {
    std::string message = "hue-fade: cannot read " + name + ": " + std::string(kShortenedWhileRead);
    message.resize(std::min(message.size(), sizeof shortenedMessage - 1));
    message += '\n';
    shortenedLength = message.size();
    std::memcpy(shortenedMessage, message.data(), shortenedLength);
    mappedFrom = static_cast<const char*>(from);
    mappedTo = static_cast<const char*>(from) + size;
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &actionBefore);
    // A fault while SIGBUS is blocked, as the program that started this one may have left it, kills
    // without calling the handler.
    sigset_t bus;
    sigemptyset(&bus);
    sigaddset(&bus, SIGBUS);
    sigprocmask(SIG_UNBLOCK, &bus, nullptr);
}

}  // namespace

MappedInput::MappedInput(int fd, const std::string& name, std::size_t least, std::size_t most) : fd_(fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return;
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    if (offset < 0 || offset >= status.st_size) return;
    // Compared as offsets: in 32 bits a file's size may be more than a size_t holds.
    const off_t rest = status.st_size - offset;
    if (rest <= static_cast<off_t>(least) || rest > static_cast<off_t>(most)) return;
    const auto size = static_cast<std::size_t>(rest);
    // A mapping starts at a page: the offset's page, and the bytes before it in that page skipped.
    const auto page = static_cast<off_t>(sysconf(_SC_PAGESIZE));
    const auto skipped = static_cast<std::size_t>(offset % page);
    // Its pages are read in at once, not a fault at a time as the reader comes to them.
    void* const mapping = mmap(nullptr, skipped + size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd,
                               offset - static_cast<off_t>(skipped));
    if (mapping == MAP_FAILED) return;
    mapping_ = mapping;
    mappingSize_ = skipped + size;
    bytes_ = static_cast<const char*>(mapping) + skipped;
    size_ = size;
    start_ = offset;
    CatchShortening(name, mapping_, mappingSize_);
}

MappedInput::Since MappedInput::SizeNow() const {
    struct stat status {};
    const off_t end = start_ + static_cast<off_t>(size_);
    // What was mapped is taken where the size cannot be told.
    if (fstat(fd_, &status) != 0) return Since::Same;
    // A page that still holds the new end reads as zeros past it, with no fault: the size tells.
    if (status.st_size < end) return Since::Shortened;
    return status.st_size > end ? Since::Grown : Since::Same;
}

void MappedInput::MarkRead(std::size_t read) const {
    lseek(fd_, start_ + static_cast<off_t>(read), SEEK_SET);
}

void MappedInput::Unmap() {
    if (!mapping_) return;
    munmap(mapping_, mappingSize_);
    sigaction(SIGBUS, &actionBefore, nullptr);
    mappedFrom = nullptr;
    mappedTo = nullptr;
    mapping_ = nullptr;
    bytes_ = nullptr;
    size_ = 0;
}

}  // namespace hue

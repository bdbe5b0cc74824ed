#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fade/utf8.h"
#include "tools/hue-fade/bytes/cut_character.h"
#include "tools/hue-fade/bytes/line_end.h"
#include "tools/hue-fade/bytes/output_buffer.h"
#include "tools/hue-fade/cli/mapped_input.h"

namespace hue {

// The lines of a file or a pipe, one at a time, each without its "\n" or "\r\n"; a last line without
// an ending counts too. What is pending in `output` is written whenever the next read would block, so
// a pipe that feeds lines one at a time gets each faded line back at once, while a file or a busy
// pipe is answered in large writes. A file of a few hundred kilobytes or more is read where it is
// mapped, and only what it gains while it is read is read into the buffer.
class LineReader {
  public:
    // With `checksUtf8`, it tells for each line whether it is valid UTF-8, checked a read at a time as
    // its end is looked for, while the bytes just read are at hand: a line of a megabyte is not
    // looked at once more for it. `name` is the input's, for messages.
    LineReader(int fd, const std::string& name, OutputBuffer& output, bool checksUtf8 = false);
    // Leaves a mapped file's offset after what was taken, as reading it would have.
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, valid until the next call; nothing at the end of the input, on a read error
    // (Failed() then, and Why() says why), or once the output has failed and the lines already
    // read are taken.
    std::optional<std::string_view> Next() {
        if (const char* newline = Search()) return LineTo(newline);
        return NextAfterReading();
    }
    // What was read of the lines that come next, at most `most` bytes, for a taker of whole lines,
    // each with its newline: the last of them may not have ended yet, and is not to be taken. They are
    // given as Next() would give them once Skip() says how many bytes of them were taken.
    std::string_view LinesRead(std::size_t most) const {
        return std::string_view(bytes_ + begin_, std::min(end_ - begin_, most));
    }
    void Skip(std::size_t bytes) {
        if (bytes > 0) Take(begin_ + bytes, begin_ + bytes);
    }
    // With checksUtf8, whether the line Next() gave last is valid UTF-8; false without.
    bool LastLineUtf8() const { return utf8_; }
    // Whether the line Next() gave last had no newline after it: the input's last.
    bool LastLineUnended() const { return ended_; }
    bool Failed() const { return error_ != 0 || shortened_; }
    // Why it failed, for a message.
    std::string Why() const;

  private:
    std::optional<std::string_view> NextAfterReading();
    // The newline that ends the line not yet ended, or null; only what was read since the last
    // search can hold it.
    const char* Search() {
        const char* const from = bytes_ + from_;
        const char* const end = bytes_ + end_;
        if (!checksUtf8_)
            return static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
        bool ascii = false;
        const char* const newline = FindLineEnd(from, end, ascii);
        Check(newline ? newline : end, newline != nullptr, ascii);
        if (newline) utf8_ = checkedUtf8_;
        return newline;
    }
    // Checks the line not yet ended up to `to`, where it ends when `lineEnds`; what was searched
    // from from_ to there is `ascii`. A character that the end of what was read cuts off is checked
    // once its rest has come.
    void Check(const char* to, bool lineEnds, bool ascii) {
        const char* const from = bytes_ + checked_;
        if (checkedUtf8_ && !(ascii && checked_ == from_)) {
            std::string_view part(from, static_cast<std::size_t>(to - from));
            if (!lineEnds) part = WithoutCutCharacter(part);
            checkedUtf8_ = IsValidUtf8(part);
            to = from + part.size();
        }
        checked_ = static_cast<std::size_t>(to - bytes_);
    }
    // The line that `newline` ends, without a carriage return before it.
    std::string_view LineTo(const char* newline) {
        const auto at = static_cast<std::size_t>(newline - bytes_);
        return WithoutCarriageReturn(Take(at, at + 1));
    }
    // The line from begin_ to `end`; the next starts at `next`.
    std::string_view Take(std::size_t end, std::size_t next) {
        const std::string_view line(bytes_ + begin_, end - begin_);
        lastLength_ = next - begin_;
        begin_ = from_ = checked_ = next;
        checkedUtf8_ = true;
        return line;
    }
    // Whether the line not yet ended should go to the buffer's front before the next read: when the
    // buffer is full, or when a line as long as the last would not fit in what is left of it. Moved
    // then, while little of it has been read, a long line is moved a read's worth at most, not whole.
    bool WantsRoom() const { return end_ == capacity_ || (begin_ > 0 && capacity_ - begin_ < lastLength_); }
    // Room for at least one more read after the line not yet ended.
    void MakeRoom();
    // At the mapped file's end: true to go on reading what the file has gained since it was mapped,
    // the line not yet ended copied to the buffer; false at the input's end, or when the file was
    // shortened.
    bool EndMapping();
    // Counts from the line not yet ended, which is now at the front.
    void StartAtLine();

    struct FreeBytes {
        void operator()(char* bytes) const { std::free(bytes); }
    };

    int fd_;
    bool checksUtf8_;
    OutputBuffer& output_;
    bool neverWaits_;
    int error_ = 0;           // of the read that failed
    bool shortened_ = false;  // the mapped file, while it was read
    bool ended_ = false;
    bool utf8_ = false;  // whether the line last given is known to be valid UTF-8
    // Whether the line not yet ended is valid UTF-8 as far as it has been checked: to checked_, the
    // end of a whole character at most three bytes before from_.
    bool checkedUtf8_ = true;
    // One buffer: a line that a read cuts off is moved to its front, and the buffer doubles while a
    // line fills half of it, so a long line is read in place rather than gathered in a copy. A line is
    // moved at its start, when one as long as the last would not fit behind it, so lines of a
    // megabyte are not moved whole one after another. It grows in place where it can (realloc).
    std::size_t capacity_;
    std::unique_ptr<char, FreeBytes> buffer_;
    MappedInput mapped_;
    const char* bytes_;           // what was read: the buffer's, or the mapped file's
    std::size_t begin_ = 0;       // the start of the line not yet ended
    std::size_t from_ = 0;        // where its newline may be, as far as it has been looked for
    std::size_t end_ = 0;         // the end of what has been read
    std::size_t checked_ = 0;     // see checkedUtf8_
    std::size_t lastLength_ = 0;  // of the line or lines last taken, with their endings
};

}  // namespace hue

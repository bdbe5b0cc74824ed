#pragma once

// Written lines read back as they come, one row at a time, each line's text and a newline going into
// an output: what hue-fade --decode and the page's read-back share. A wavy terminal line comes in
// three rows; every other line in one.
#include <string>
#include <string_view>
#include <vector>

#include "tools/hue-fade/bytes/output_buffer.h"
#include "tools/hue-fade/bytes/plain_lines.h"
#include "tools/hue-fade/reading/text_reader.h"

namespace hue {

class LinesReadBack {
  public:
    LinesReadBack(const FormatSettings& format, Grouping grouping);

    enum class Taken {
        Read,      // a line's text and its newline are in the output
        Waiting,   // the row is kept until the line's last comes
        NotValid,  // the line is not valid in the format: nothing was written
    };
    // Takes the next row, without its line ending, `knownUtf8` when it is known to be valid UTF-8; its
    // bytes need only last for the call.
    Taken Take(std::string_view row, OutputBuffer& output, bool knownUtf8 = false);
    // Whether TakeLines takes any lines: those of one row.
    bool TakesLines() const { return reader_.RowsPerLine() == 1; }
    // Takes whole lines from the start of `lines`, each ended by "\n" (a "\r" before it is no part of
    // the line), as Take would, while they are valid; stops before the first that is not, which Take
    // then refuses with its message.
    LinesTaken TakeLines(std::string_view lines, OutputBuffer& output);
    // At the end of the input: false when it ended inside a line, whose rows are dropped.
    bool End();

    // The messages for a line refused and an input that ended inside one, naming it by `where`.
    std::string NotValidMessage(std::string_view where) const;
    std::string EndedInsideMessage(std::string_view where) const;

  private:
    TextReader reader_;
    std::string_view formatName_;
    std::vector<std::string> rows_;
};

}  // namespace hue

#pragma once

// Reading faded lines back (hue-fade --decode): a line written in a format, and the plain text it
// was written from, every colour, style and wave tag left out and the escapes undone. No I/O.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/hue-fade/formats/line_writer.h"
#include "tools/hue-fade/reading/template_reading.h"
#include "tools/hue-fade/text/character_groups.h"

namespace hue {

// Why lines written with `format` cannot be read back (a template without {text} exactly once, or
// one whose runs' texts could not be told apart), or nothing when they can; for a front end to
// check when it starts.
std::optional<std::string> WhyNotReadable(const FormatSettings& format);

// Reads lines written with `format` (its format, wave and template; a legacy or Bukkit line's code
// character may be '&' or '§' whatever it says), whose groups were cut as `grouping` cuts them,
// which only a wavy line on the terminal's three rows needs.
class TextReader {
  public:
    explicit TextReader(const FormatSettings& format, Grouping grouping = Grouping::CodePoints);

    // 3 for a wavy line in the terminal's form (raised, on the line, lowered), else 1.
    std::size_t RowsPerLine() const { return rowsPerLine_; }

    // Writes the text of one written line, given as its RowsPerLine() rows without their line
    // endings, at `out`, which has room for the rows' bytes together (a text is never longer than its
    // line), and returns where the text ends. Null when the line is not valid in the format, is not
    // UTF-8, or comes in another number of rows; always null for a format WhyNotReadable refuses.
    char* Read(std::span<const std::string_view> rows, char* out) const;
    // Read() for a format of lines of one row: the text of `line` at `out`, which has room for its
    // bytes. A line `knownUtf8` is taken for valid UTF-8 without another look.
    char* ReadLine(std::string_view line, char* out, bool knownUtf8 = false) const;
    // The same, as a string; nothing where that gives null.
    std::optional<std::string> Read(std::span<const std::string_view> rows) const;

  private:
    char* ReadTerminal(std::span<const std::string_view> rows, char* out) const;

    OutputFormat format_;
    Grouping grouping_;
    std::size_t rowsPerLine_;
    std::optional<RunTemplateReader> template_;
};

}  // namespace hue

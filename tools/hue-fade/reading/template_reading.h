#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/hue-fade/formats/template_writer.h"

namespace hue {

// Reads back lines written through a template of the user's (TemplateWriter): the template once per
// run, runs one after another. Its literal pieces must match exactly, {HEX} and {hex} six hex
// digits of their case, and {text} takes the run's text, which ends where what follows it in the
// template and then the template's beginning (or the rest of the template and the line's end) match.
class RunTemplateReader {
  public:
    // The reader of lines of `runTemplate`, or why they cannot be read back.
    using Made = std::variant<RunTemplateReader, std::string>;
    static Made For(std::string_view runTemplate);

    // Writes the text of a line at `out`, which has room for the line, and returns where it ends;
    // null when the line is not a sequence of runs of the template.
    char* Read(std::string_view line, char* out) const;

  private:
    using Pieces = std::vector<TemplateWriter::Piece>;
    RunTemplateReader(Pieces beforeText, Pieces afterText);
    // Where `pieces` end when they match at `at`, or nothing.
    static std::optional<std::size_t> Match(const Pieces& pieces, std::string_view line, std::size_t at);

    Pieces beforeText_, afterText_;
    Pieces betweenTexts_;  // afterText_ and then beforeText_
};

}  // namespace hue

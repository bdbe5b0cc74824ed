#include "tools/hue-fade/reading/lines_read_back.h"

#include <span>

namespace hue {

LinesReadBack::LinesReadBack(const FormatSettings& format, Grouping grouping)
    : reader_(format, grouping), formatName_(FormatName(format.format)) {}

LinesReadBack::Taken LinesReadBack::Take(std::string_view row, OutputBuffer& output) {
    if (reader_.RowsPerLine() == 1) return Read(std::span(&row, 1), output);
    rows_.emplace_back(row);
    if (rows_.size() < reader_.RowsPerLine()) return Taken::Waiting;
    const std::vector<std::string_view> rows(rows_.begin(), rows_.end());
    const Taken taken = Read(rows, output);
    rows_.clear();
    return taken;
}

bool LinesReadBack::End() {
    const bool whole = rows_.empty();
    rows_.clear();
    return whole;
}

// The text goes straight into the output, and stays there when the line is valid.
LinesReadBack::Taken LinesReadBack::Read(std::span<const std::string_view> rows, OutputBuffer& output) const {
    std::size_t room = 1;
    for (const std::string_view row : rows) room += row.size();
    char* const out = output.Reserve(room);
    char* const end = reader_.Read(rows, out);
    if (!end) return Taken::NotValid;
    *end = '\n';
    output.Commit(end + 1);
    return Taken::Read;
}

std::string LinesReadBack::NotValidMessage(std::string_view where) const {
    return "hue-fade: " + std::string(where) + " is not valid " + std::string(formatName_);
}

std::string LinesReadBack::EndedInsideMessage(std::string_view where) const {
    return "hue-fade: " + std::string(where) + " ends inside a line of " +
           std::to_string(reader_.RowsPerLine()) + " rows";
}

}  // namespace hue

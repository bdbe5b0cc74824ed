#include "tools/hue-fade/reading/lines_read_back.h"

#include <span>

#include "tools/hue-fade/bytes/line_end.h"

namespace hue {
namespace {

// The text that `read(out)` writes, at most `room` bytes, goes straight into the output with its
// newline, and stays there when the line is valid.
template <class ReadFn>
LinesReadBack::Taken ReadInto(OutputBuffer& output, std::size_t room, ReadFn&& read) {
    char* const out = output.Reserve(room + 1);
    char* const end = read(out);
    if (!end) return LinesReadBack::Taken::NotValid;
    *end = '\n';
    output.Commit(end + 1);
    return LinesReadBack::Taken::Read;
}

}  // namespace

LinesReadBack::LinesReadBack(const FormatSettings& format, Grouping grouping)
    : reader_(format, grouping), formatName_(FormatName(format.format)) {}

LinesReadBack::Taken LinesReadBack::Take(std::string_view row, OutputBuffer& output, bool knownUtf8) {
    // The commonest case, the shortest way: the line is its one row.
    if (reader_.RowsPerLine() == 1)
        return ReadInto(output, row.size(), [&](char* out) { return reader_.ReadLine(row, out, knownUtf8); });
    // A line's rows come one at a time, and each row's bytes only last until the next.
    rows_.emplace_back(row);
    if (rows_.size() < reader_.RowsPerLine()) return Taken::Waiting;
    const std::vector<std::string_view> rows(rows_.begin(), rows_.end());
    std::size_t room = 0;
    for (const std::string_view each : rows) room += each.size();
    const Taken taken = ReadInto(output, room, [&](char* out) { return reader_.Read(rows, out); });
    rows_.clear();
    return taken;
}

LinesTaken LinesReadBack::TakeLines(std::string_view lines, OutputBuffer& output) {
    LinesTaken taken;
    if (!TakesLines() || lines.empty()) return taken;
    // Room for them all at once: a text and its newline are never longer than its line and its own.
    char* out = output.Reserve(lines.size());
    const char* const end = lines.data() + lines.size();
    const char* from = lines.data();
    while (from != end) {
        bool ascii = false;
        const char* const newline = FindLineEnd(from, end, ascii);
        if (!newline) break;
        const std::string_view line =
            WithoutCarriageReturn(std::string_view(from, static_cast<std::size_t>(newline - from)));
        char* const text = reader_.ReadLine(line, out, ascii);
        if (!text) break;
        *text = '\n';
        out = text + 1;
        from = newline + 1;
        ++taken.lines;
    }
    output.Commit(out);
    taken.bytes = static_cast<std::size_t>(from - lines.data());
    return taken;
}

bool LinesReadBack::End() {
    const bool whole = rows_.empty();
    rows_.clear();
    return whole;
}

std::string LinesReadBack::NotValidMessage(std::string_view where) const {
    return "hue-fade: " + std::string(where) + " is not valid " + std::string(formatName_);
}

std::string LinesReadBack::EndedInsideMessage(std::string_view where) const {
    return "hue-fade: " + std::string(where) + " ends inside a line of " +
           std::to_string(reader_.RowsPerLine()) + " rows";
}

}  // namespace hue

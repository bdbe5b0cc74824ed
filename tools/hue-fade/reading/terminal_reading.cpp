// The terminal's form read back: its colour escapes left out, and a wavy line's three rows merged
// into the text again.
#include <algorithm>
#include <array>
#include <vector>

#include "fade/span_fade.h"
#include "tools/hue-fade/bytes/visible_controls.h"
#include "tools/hue-fade/reading/format_readings.h"
#include "tools/hue-fade/text/grapheme_clusters.h"
#include "tools/hue-fade/text/terminal_width.h"

namespace hue {
namespace {

constexpr char32_t kEscape = 0x1B;

// A row without its SGR escapes ("ESC[" digits, ';' and ':' "m"); nothing when it holds any other
// escape or a raw control character, which the writer shows in caret form.
std::optional<Text> WithoutEscapes(TextView row) {
    Text text;
    text.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char32_t c = row[i];
        if (c == kEscape) {
            if (i + 1 >= row.size() || row[i + 1] != '[') return std::nullopt;
            std::size_t end = i + 2;
            while (end < row.size() &&
                   ((row[end] >= '0' && row[end] <= '9') || row[end] == ';' || row[end] == ':'))
                ++end;
            if (end >= row.size() || row[end] != 'm') return std::nullopt;
            i = end;
            continue;
        }
        if (IsShownAsCaret(c)) return std::nullopt;
        text += c;
    }
    return text;
}

// The row each group is on: a raised group on the first, a lowered one on the last.
int RowOf(std::size_t group) { return 1 - WaveRaise(WaveCounterAt(group + 1)); }

// What stands for a group on the rows it is not on.
Text BlankTextFor(TextView group) {
    const Blank blank = BlankFor(group);
    return Text(static_cast<std::size_t>(blank.count), static_cast<char32_t>(blank.character));
}

// How a wavy line's rows are cut into groups: as they come, or with a control character's caret form
// as one group.
enum class CaretForms { AsTheyCome, AsOneGroup };

// One row of a wavy line as it is read: where it has got to, and where its groups could end.
struct RowCursor {
    TextView text;
    std::size_t at = 0;
    std::vector<std::size_t> clusterEnds;  // with clusters

    bool AtEnd() const { return at == text.size(); }
    TextView NextGroup(Grouping grouping) const {
        if (grouping == Grouping::CodePoints) return text.substr(at, 1);
        const auto end = std::upper_bound(clusterEnds.begin(), clusterEnds.end(), at);
        return text.substr(at, *end - at);
    }
};

// Merges a wavy line's rows: group after group from the row it is on, its blank taken off each other
// row that goes on (blanks after a row's last group are left out). Not valid when a row does not
// hold the blank that should stand there, or runs out while another goes on. With clusters, a
// cluster no column wide (a zero-width space, a mark after a tab) leaves no blank between the groups
// beside it on the other rows, which may then read as one cluster: such a line may not come back.
std::optional<Text> MergeRows(const std::array<Text, 3>& texts, Grouping grouping, CaretForms caretForms) {
    std::array<RowCursor, 3> rows;
    for (std::size_t r = 0; r < 3; ++r) {
        rows[r].text = texts[r];
        if (grouping == Grouping::Clusters) FindGraphemeClusters(texts[r], rows[r].clusterEnds);
    }
    Text text;
    for (std::size_t group = 0;; ++group) {
        RowCursor& own = rows[static_cast<std::size_t>(RowOf(group))];
        if (own.AtEnd()) {
            if (std::all_of(rows.begin(), rows.end(), [](const RowCursor& row) { return row.AtEnd(); }))
                return text;
            return std::nullopt;
        }
        const std::size_t caretForm =
            caretForms == CaretForms::AsOneGroup ? CaretFormAtStart(own.text.substr(own.at)) : 0;
        const TextView characters = caretForm ? own.text.substr(own.at, caretForm) : own.NextGroup(grouping);
        text += characters;
        own.at += characters.size();
        // The caret form takes a column for each of its characters.
        const Text blank = caretForm ? Text(caretForm, U' ') : BlankTextFor(characters);
        for (RowCursor& other : rows) {
            if (&other == &own || other.AtEnd()) continue;
            if (!TextView(other.text).substr(other.at).starts_with(blank)) return std::nullopt;
            other.at += blank.size();
        }
    }
}

}  // namespace

// Not valid: an escape other than a colour's (SGR), a raw control character (the writer shows them
// in caret form, so "^[" reads back as those two characters), a wavy line of other than three rows
// or whose rows do not fit together.
std::optional<Text> ReadTerminalRows(std::span<const TextView> rows, Grouping grouping) {
    if (rows.size() == 1) return WithoutEscapes(rows[0]);
    if (rows.size() != 3) return std::nullopt;
    std::array<Text, 3> texts;
    for (std::size_t r = 0; r < 3; ++r) {
        std::optional<Text> text = WithoutEscapes(rows[r]);
        if (!text) return std::nullopt;
        texts[r] = std::move(*text);
    }
    if (std::optional<Text> text = MergeRows(texts, grouping, CaretForms::AsTheyCome)) return text;
    // A control character stands in caret form, its characters together on the row of its group,
    // and reads back as that form, as on a line of one row. Groups beside each other are never on
    // one row, but the groups on both sides of one no column wide are: so the rows are first read
    // as they come.
    return MergeRows(texts, grouping, CaretForms::AsOneGroup);
}

}  // namespace hue

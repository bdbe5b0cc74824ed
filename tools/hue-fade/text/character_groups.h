#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "fade/text.h"

namespace hue {

// What gets one colour: every code point, as the chat tool sends, or every grapheme cluster.
enum class Grouping { CodePoints, Clusters };

// A line cut into the groups that each get one colour.
struct GroupedLine {
    TextView text;
    // The end of every group in `text`; none when every code point is a group of its own.
    std::span<const std::size_t> groupEnds;
    // The UTF-8 the text was read from, when it was valid as it stood (so it is the text's own
    // encoding); else empty. A writer may copy a long run's bytes from it.
    std::string_view bytes;

    bool GroupsAreCodePoints() const { return groupEnds.empty(); }
    std::size_t GroupCount() const { return GroupsAreCodePoints() ? text.size() : groupEnds.size(); }
    // The code point after the group's last.
    std::size_t GroupEnd(std::size_t group) const {
        return GroupsAreCodePoints() ? group + 1 : groupEnds[group];
    }
    TextView Group(std::size_t group) const {
        const std::size_t start = group == 0 ? 0 : GroupEnd(group - 1);
        return text.substr(start, GroupEnd(group) - start);
    }
};

// Cuts lines into groups, keeping its buffer from one line to the next.
class Grouper {
  public:
    explicit Grouper(Grouping grouping) : grouping_(grouping) {}

    // The line's groups, valid while `text` is and until the next call.
    GroupedLine Group(TextView text);

  private:
    Grouping grouping_;
    std::vector<std::size_t> ends_;
};

}  // namespace hue

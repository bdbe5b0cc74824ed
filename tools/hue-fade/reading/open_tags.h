#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hue {

// The tags open at a point of a line, for the formats whose tags nest. Names are compared as given;
// callers give them in lower case.
class OpenTags {
  public:
    void Open(std::string_view name) { names_.emplace_back(name); }
    // Closes the innermost open tag; false when that is not one of `name`.
    bool Close(std::string_view name) {
        if (names_.empty() || names_.back() != name) return false;
        names_.pop_back();
        return true;
    }
    bool AllClosed() const { return names_.empty(); }

  private:
    std::vector<std::string> names_;
};

// `text` in lower case, ASCII letters only.
inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace hue

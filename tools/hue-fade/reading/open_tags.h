#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace hue {

// Two tag names alike but for the case of their ASCII letters.
inline bool SameAsciiName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The tags open at a point of a line, for the formats whose tags nest; names are compared whatever
// the case of their letters. The names stay in the line they came from. A line rarely nests more
// than a few deep, so the first few are kept without allocating.
class OpenTags {
  public:
    void Open(std::string_view name) {
        if (count_ < kKept) {
            kept_[count_] = name;
        } else {
            deeper_.push_back(name);
        }
        ++count_;
    }
    // Closes the innermost open tag; false when that is not one of `name`.
    bool Close(std::string_view name) {
        if (count_ == 0 || !SameAsciiName(Innermost(), name)) return false;
        if (count_ > kKept) deeper_.pop_back();
        --count_;
        return true;
    }
    bool AllClosed() const { return count_ == 0; }

  private:
    static constexpr std::size_t kKept = 16;
    std::string_view Innermost() const { return count_ > kKept ? deeper_.back() : kept_[count_ - 1]; }

    std::array<std::string_view, kKept> kept_;
    std::vector<std::string_view> deeper_;
    std::size_t count_ = 0;
};

}  // namespace hue

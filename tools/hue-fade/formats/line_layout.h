#pragma once

// A short line's markup laid out once, with a byte's room for each of its characters: a line of
// one-byte characters is then this copied whole and its bytes put in their places, rather than its
// markup and its characters a piece at a time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/bytes/output_buffer.h"
#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/formats/group_openings.h"

namespace hue {

// Sixteen bytes of a laid-out line: its markup, with zero where a character goes, and for each byte
// which of sixteen bytes of the line goes there, or -1 where none does.
struct LaidOutBlock {
    std::array<char, 16> markup;
    std::array<std::int8_t, 16> picks;
    std::uint32_t from;  // where those sixteen bytes of the line start
};

// Whether a layout puts a line's bytes in sixteen output bytes at a time (where the processor has a
// byte shuffle), or one by one, as every processor can.
enum class LayoutBlocks { WhereFaster, Never };

class LineLayout {
  public:
    void Clear();
    void AddMarkup(std::string_view text) { markup_.append(text); }
    void AddCharacters(std::size_t count);
    // Each opening followed by its group's character, and finished.
    void LayOut(std::span<const GroupOpening> openings);
    // Done adding: works out how the line's bytes are put in.
    void Finish(LayoutBlocks blocks = LayoutBlocks::WhereFaster);

    // How many bytes the line has, and its whole length laid out.
    std::size_t Characters() const { return places_.size(); }
    std::size_t Length() const { return markup_.size(); }
    // The line of `bytes`, Characters() of them, laid out at `out`; the room there is Length() and
    // kScratch more, which is written over.
    char* Put(char* out, std::string_view bytes) const {
        if (!blocks_.empty()) return PutInBlocks(out, bytes);
        std::memcpy(out, markup_.data(), markup_.size());
        // Through locals: a store through `out` could otherwise change the layout, as far as the
        // compiler knows, and each place would be read anew from the vector.
        const std::uint32_t* const places = places_.data();
        const char* const in = bytes.data();
        for (std::size_t i = 0; i < bytes.size(); ++i) out[places[i]] = in[i];
        return out + markup_.size();
    }
    static constexpr std::size_t kScratch = 16;

  private:
    std::string markup_;
    std::vector<std::uint32_t> places_;  // of each character in the markup
    std::vector<LaidOutBlock> blocks_;   // empty when the bytes are put one by one

    char* PutInBlocks(char* out, std::string_view bytes) const;
};

// The line of `bytes`, each of them one group, as `layout` with them put in, when the format writes
// them as they are: all ASCII and none of `escaped`, which a format with no escapes fills with NUL, so
// a NUL goes the slow way too. Null otherwise, or when the layout is of another length. The room at
// `out` is as LineLayout::Put needs.
inline char* PutLaidOutBytes(char* out, std::string_view bytes, const LineLayout& layout,
                             const EscapedAscii& escaped) {
    if (bytes.size() != layout.Characters() || HoldsBeyondAsciiOrAnyOf(bytes, escaped)) return nullptr;
    return layout.Put(out, bytes);
}

// Writes `prefix`, the line of `bytes` laid out by `layout` (of as many characters), and a newline.
inline void WriteLaidOut(OutputBuffer& output, std::string_view prefix, std::string_view bytes,
                         const LineLayout& layout) {
    char* out = output.Reserve(prefix.size() + layout.Length() + LineLayout::kScratch + 1);
    if (!prefix.empty()) out = Put(out, prefix);
    out = layout.Put(out, bytes);
    *out++ = '\n';
    output.Commit(out);
}

// Writes the line of `bytes` as WriteLaidOut does, when it can be laid out so (see PutLaidOutBytes);
// false, with nothing written, otherwise.
inline bool WriteLaidOutLine(OutputBuffer& output, std::string_view prefix, std::string_view bytes,
                             const LineLayout& layout, const EscapedAscii& escaped) {
    if (bytes.size() != layout.Characters() || HoldsBeyondAsciiOrAnyOf(bytes, escaped)) return false;
    WriteLaidOut(output, prefix, bytes, layout);
    return true;
}

}  // namespace hue

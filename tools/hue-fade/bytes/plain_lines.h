#pragma once

// Whole lines of plain bytes a run of them at a time: a file of short lines of ASCII is most of what
// a filter sees, and each such line is then found and written in a few dozen instructions, with no
// call or check of its own on the way from the reader to the writer.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/bytes/line_end.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {

// How much of a run of lines was taken: whole lines, each with its newline.
struct LinesTaken {
    std::size_t bytes = 0;
    std::size_t lines = 0;
};

// Finds where lines end, while every byte before the end is plain: ASCII and not escaped. A carriage
// return just before the end is no part of the line, and plain there.
class PlainLineEnds {
  public:
    explicit PlainLineEnds(const EscapedAscii& escaped)
        : escaped_(escaped)
#if defined(__SSE2__)
          ,
          escapes_(escaped)
#endif
    {
    }

    // The '\n' that ends the line from `from`, when there is one before `end`, the line is at most
    // `longest` bytes and every byte of it is plain; null otherwise. A long line is given up once it
    // is longer than `longest`, not looked at to its end.
    const char* Find(const char* from, const char* end, std::size_t longest) const {
        const char* at = from;
#if defined(__SSE2__)
        for (; end - at >= 32; at += 32) {
            const Bits bits = BitsAt(at);
            if (bits.newlines != 0) {
                const auto place = static_cast<unsigned>(std::countr_zero(bits.newlines));
                std::uint32_t line = (std::uint32_t{1} << place) - 1;
                if (place > 0 && at[place - 1] == '\r') line >>= 1;
                const bool plain = (bits.others & line) == 0;
                return plain && static_cast<std::size_t>(at + place - from) <= longest ? at + place : nullptr;
            }
            if (static_cast<std::size_t>(at + 32 - from) > longest) return nullptr;
            if (bits.others != 0) {
                // Where the controls are escaped, the carriage return of a line's "\r\n" may end a
                // block, with the newline at the next one's start.
                const bool lineEnds = bits.others == std::uint32_t{1} << 31 && at[31] == '\r' &&
                                      end - at > 32 && at[32] == '\n';
                return lineEnds ? at + 32 : nullptr;
            }
        }
#endif
        // The last few bytes, or every byte where there is no vector unit.
        const auto* newline =
            static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (!newline || static_cast<std::size_t>(newline - from) > longest) return nullptr;
        if (HoldsBeyondAsciiOrAnyOf(
                WithoutCarriageReturn(std::string_view(at, static_cast<std::size_t>(newline - at))),
                escaped_))
            return nullptr;
        return newline;
    }

  private:
    EscapedAscii escaped_;
#if defined(__SSE2__)
    // Of the 32 bytes at `at`, a bit for each newline and a bit for each byte that is not plain.
    struct Bits {
        std::uint32_t newlines;
        std::uint32_t others;
    };
    Bits BitsAt(const char* at) const {
        const __m128i newline = _mm_set1_epi8('\n');
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
        const auto bits = [](__m128i a, __m128i b) {
            return static_cast<std::uint32_t>(_mm_movemask_epi8(a)) |
                   static_cast<std::uint32_t>(_mm_movemask_epi8(b)) << 16;
        };
        return {bits(_mm_cmpeq_epi8(low, newline), _mm_cmpeq_epi8(high, newline)),
                bits(escapes_.NotPlain(low), escapes_.NotPlain(high))};
    }
    SixteenEscapes escapes_;
#endif
};

// Calls `take(line)` for each whole line at the start of `lines` (without its "\n", or "\r\n") while
// the line is plain, as PlainLineEnds finds it, and `take` says it took it; stops before the first
// line that is not, or that `take` leaves.
template <class TakeFn>
LinesTaken TakePlainLines(std::string_view lines, const EscapedAscii& escaped, std::size_t longest,
                          TakeFn&& take) {
    LinesTaken taken;
    const char* const end = lines.data() + lines.size();
    const char* from = lines.data();
    const PlainLineEnds ends(escaped);
    // A carriage return before the newline is no part of the line.
    const std::size_t longestEnded = longest + 1;
    while (from != end) {
        const char* const newline = ends.Find(from, end, longestEnded);
        if (!newline) break;
        const std::string_view line =
            WithoutCarriageReturn(std::string_view(from, static_cast<std::size_t>(newline - from)));
        if (line.size() > longest || !take(line)) break;
        from = newline + 1;
        ++taken.lines;
    }
    taken.bytes = static_cast<std::size_t>(from - lines.data());
    return taken;
}

}  // namespace hue

#pragma once

// A long run's text copied from the UTF-8 the line was read from, rather than encoded again from its
// code points: a slow gradient over a long line gives runs of dozens or hundreds of characters, and
// copying their bytes touches a quarter of the memory.
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "fade/text.h"
#include "tools/hue-fade/bytes/ascii_copy.h"
#include "tools/hue-fade/text/character_groups.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {

#if defined(__SSE2__)
// The places in sixteen bytes of UTF-8 where a code point starts: at every byte that is not a
// continuation byte (0x80 to 0xBF, below -64 as signed bytes).
inline unsigned CodePointStarts(__m128i sixteen) {
    return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(sixteen, _mm_set1_epi8(-64)))) & 0xFFFF;
}

// How many code points start in sixty-four bytes: each byte of the sum counts at most four starts,
// and the sums of absolute differences add the sixteen up.
inline std::size_t StartsInSixtyFour(const char* bytes) {
    __m128i starts = _mm_setzero_si128();
    for (int k = 0; k < 4; ++k) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
        starts = _mm_add_epi8(
            starts, _mm_andnot_si128(_mm_cmplt_epi8(sixteen, _mm_set1_epi8(-64)), _mm_set1_epi8(1)));
    }
    const __m128i sums = _mm_sad_epu8(starts, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
}
#endif

#if defined(__SSE2__)
// The places in sixteen bytes that are ASCII written as it is: printable and not escaped.
inline unsigned PlainAsciiOfSixteen(__m128i sixteen, const EscapedAscii& escaped) {
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_andnot_si128(EqualsAnyOf(sixteen, escaped.chars), PrintableAscii(sixteen))));
}
#endif

// How many bits of a sixteen-bit mask are set, without a popcount instruction, which not every
// target has.
inline unsigned CountOfSixteen(unsigned mask) {
    mask = mask - ((mask >> 1) & 0x5555);
    mask = (mask & 0x3333) + ((mask >> 2) & 0x3333);
    mask = (mask + (mask >> 4)) & 0x0F0F;
    return (mask + (mask >> 8)) & 0x1F;
}

// How many bytes the UTF-8 sequence that `lead` leads takes, for a lead byte of valid UTF-8.
constexpr std::size_t Utf8SequenceLength(unsigned char lead) {
    return 1 + std::size_t{lead >= 0xC0} + std::size_t{lead >= 0xE0} + std::size_t{lead >= 0xF0};
}

// How many code points valid UTF-8 holds: its bytes but the continuation bytes.
inline std::size_t CountCodePoints(std::string_view bytes) {
    std::size_t count = 0, at = 0;
#if defined(__SSE2__)
    for (; bytes.size() - at >= 64; at += 64) count += StartsInSixtyFour(bytes.data() + at);
#endif
    for (; at < bytes.size(); ++at) count += (static_cast<unsigned char>(bytes[at]) & 0xC0) != 0x80;
    return count;
}

// Where the code point `count` code points on from `from` starts, in valid UTF-8.
inline std::size_t SkipCodePoints(std::string_view bytes, std::size_t from, std::size_t count) {
    std::size_t at = from;
    // A few are stepped over by their lead bytes: a colour that changes at every character asks for
    // one at a time.
    constexpr std::size_t kFew = 4;
    if (count < kFew) {
        for (; count > 0; --count) at += Utf8SequenceLength(static_cast<unsigned char>(bytes[at]));
        return at;
    }
#if defined(__SSE2__)
    // Sixty-four bytes hold no more than sixty-four starts: while that many are left to skip, they
    // are passed whole and their starts counted together.
    for (; count >= 64 && bytes.size() - at >= 64; at += 64) count -= StartsInSixtyFour(bytes.data() + at);
    while (count > 0 && bytes.size() - at >= 16) {
        unsigned starts =
            CodePointStarts(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at)));
        // Most text has sixteen starts in sixteen bytes, each a byte of its own.
        constexpr unsigned kAllStart = 0xFFFF;
        const unsigned inBlock = starts == kAllStart ? 16 : CountOfSixteen(starts);
        if (inBlock <= count) {
            count -= inBlock;
            at += 16;
            continue;
        }
        if (starts == kAllStart) return at + count;
        // The start `count` starts on: the first `count` of them are passed over.
        for (; count > 0; --count) starts &= starts - 1;
        return at + static_cast<std::size_t>(std::countr_zero(starts));
    }
    // On from inside a code point, when the blocks ended in one.
    while (at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80) ++at;
#endif
    for (; count > 0; --count) {
        ++at;
        while (at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

// Writes the character of valid UTF-8 at `in`, before `end`, and moves `in` past it: an ASCII one
// through `putCharacter`, any other as its bytes. Those are copied four at once where four are left
// to read, so there must be room for four; what follows the character is written over.
template <class PutCharacterFn>
[[gnu::always_inline]] inline char* PutUtf8Character(char* out, const char*& in, const char* end,
                                                     PutCharacterFn putCharacter) {
    const auto lead = static_cast<unsigned char>(*in);
    if (lead < 0x80) {
        ++in;
        return putCharacter(out, lead);
    }
    const std::size_t length = Utf8SequenceLength(lead);
    if (end - in >= 4) {
        std::memcpy(out, in, 4);
    } else {
        std::memcpy(out, in, length);
    }
    in += length;
    return out + length;
}

// The bytes of a line's runs, one run after another.
class RunBytes {
  public:
    explicit RunBytes(const GroupedLine& line) : bytes_(line.bytes), text_(line.text.data()) {}

    // Whether the line's bytes are known.
    bool Known() const { return !bytes_.empty(); }
    // The bytes of `run`, a piece of the line's text that comes after every run asked for before.
    std::string_view Of(TextView run) {
        const std::size_t start =
            SkipCodePoints(bytes_, byte_, static_cast<std::size_t>(run.data() - text_) - codePoint_);
        const std::size_t end = SkipCodePoints(bytes_, start, run.size());
        codePoint_ = static_cast<std::size_t>(run.data() - text_) + run.size();
        byte_ = end;
        return bytes_.substr(start, end - start);
    }

  private:
    std::string_view bytes_;
    const char32_t* text_;
    std::size_t codePoint_ = 0, byte_ = 0;  // where the last run asked for ended
};

// Writes a run's text from its UTF-8: bytes copied sixteen at a time while they are printable ASCII
// that the format does not escape or belong to characters beyond ASCII, every other (ASCII) character
// through `putCharacter`. Only for formats that write every character beyond ASCII as its UTF-8.
// The room at `out` is at least the run's bytes and sixteen more.
template <class PutCharacterFn>
char* PutRunBytes(char* out, std::string_view bytes, [[maybe_unused]] const EscapedAscii& escaped,
                  PutCharacterFn putCharacter) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const auto plainOfSixteen = [&escaped](__m128i sixteen) {
        // The bytes beyond ASCII, whose sign bits are set, are written as they are too.
        return static_cast<unsigned>(_mm_movemask_epi8(sixteen)) | PlainAsciiOfSixteen(sixteen, escaped);
    };
    while (bytes.size() - i >= 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), sixteen);
        const unsigned mask = plainOfSixteen(sixteen);
        if (mask == 0xFFFF) {
            out += 16;
            i += 16;
            continue;
        }
        const auto taken = static_cast<std::size_t>(std::countr_one(mask));
        out = putCharacter(out + taken, static_cast<unsigned char>(bytes[i + taken]));
        i += taken + 1;
    }
    // The last few bytes with the last sixteen, when all sixteen are plain: those of them before the
    // few were written as they are, so the sixteen are written again over them, all at once.
    const std::size_t last = bytes.size() - 16;
    if (i < bytes.size() && bytes.size() >= 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + last));
        if (plainOfSixteen(sixteen) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out - (i - last)), sixteen);
            return out + (bytes.size() - i);
        }
    }
#endif
    for (; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x80) {
            *out++ = static_cast<char>(c);
        } else {
            out = putCharacter(out, c);
        }
    }
    return out;
}

// A run's text: from its bytes when it is long and they are known, else from its code points (see
// PutRunText and PutRunBytes for what `putCharacter` and the room must be).
template <class PutCharacterFn>
[[gnu::always_inline]] inline char* PutRunTextOrBytes(char* out, TextView text, RunBytes& bytes,
                                                      const char32_t* lineEnd, const EscapedAscii& escaped,
                                                      PutCharacterFn putCharacter) {
    constexpr std::size_t kLongRun = 16;
    if (text.size() >= kLongRun && bytes.Known())
        return PutRunBytes(out, bytes.Of(text), escaped, putCharacter);
    return PutRunText(out, text, lineEnd, escaped, putCharacter);
}

// The texts of a decoded line's runs, one after another: each run's text is its groups up to the one
// it ends before, written by PutRunTextOrBytes, with the room that needs.
class DecodedRunTexts {
  public:
    explicit DecodedRunTexts(const GroupedLine& line)
        : line_(line), bytes_(line), lineEnd_(line.text.data() + line.text.size()) {}
    template <class PutCharacterFn>
    char* Put(char* out, std::size_t groupEnd, const EscapedAscii& escaped, PutCharacterFn putCharacter) {
        const std::size_t end = line_.GroupEnd(groupEnd - 1);
        out = PutRunTextOrBytes(out, line_.text.substr(start_, end - start_), bytes_, lineEnd_, escaped,
                                putCharacter);
        start_ = end;
        return out;
    }

  private:
    const GroupedLine& line_;
    RunBytes bytes_;
    const char32_t* lineEnd_;
    std::size_t start_ = 0;  // the code point the next run starts at
};

// The same from the bytes alone of a line of valid UTF-8 whose every code point is a group, written
// by PutRunBytes. The room for each is its bytes and sixteen more, and as many again as it has
// escaped characters.
class ByteRunTexts {
  public:
    explicit ByteRunTexts(std::string_view bytes) : bytes_(bytes) {}
    template <class PutCharacterFn>
    char* Put(char* out, std::size_t codePointEnd, const EscapedAscii& escaped, PutCharacterFn putCharacter) {
        std::size_t count = codePointEnd - codePoint_;
        codePoint_ = codePointEnd;
        // A few characters, the run of a fast gradient or of a step: all at once when they are
        // ASCII written as it is, else one at a time.
        if (count < kFewCharacters) {
#if defined(__SSE2__)
            if (bytes_.size() - at_ >= 16) {
                const __m128i sixteen =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes_.data() + at_));
                // Sixteen bytes are looked at once for the runs in them, not again for each run.
                if (at_ + count > plainEnd_)
                    plainEnd_ = at_ + static_cast<std::size_t>(
                                          std::countr_one(PlainAsciiOfSixteen(sixteen, escaped)));
                if (at_ + count <= plainEnd_) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), sixteen);
                    at_ += count;
                    return out + count;
                }
            }
#endif
            const char* in = bytes_.data() + at_;
            for (; count > 0; --count)
                out = PutUtf8Character(out, in, bytes_.data() + bytes_.size(), putCharacter);
            at_ = static_cast<std::size_t>(in - bytes_.data());
            return out;
        }
        const std::size_t end = SkipCodePoints(bytes_, at_, count);
        out = PutRunBytes(out, bytes_.substr(at_, end - at_), escaped, putCharacter);
        at_ = end;
        return out;
    }

  private:
    static constexpr std::size_t kFewCharacters = 8;
    std::string_view bytes_;
    std::size_t at_ = 0, codePoint_ = 0;  // where the next run starts
#if defined(__SSE2__)
    std::size_t plainEnd_ = 0;  // the bytes from at_ up to it are ASCII written as it is
#endif
};

inline DecodedRunTexts RunTextsOf(const GroupedLine& line) { return DecodedRunTexts(line); }
inline ByteRunTexts RunTextsOf(std::string_view bytes) { return ByteRunTexts(bytes); }

// What a line's text may take at most, written with an escape before any ASCII character, and the
// sixteen bytes a run's copy may write beyond: for a decoded line four bytes a code point (an escaped
// one takes two), for a line's bytes two a byte.
inline std::size_t TextRoom(const GroupedLine& line) { return line.text.size() * 4 + 16; }
inline std::size_t TextRoom(std::string_view bytes) { return bytes.size() * 2 + 16; }

}  // namespace hue

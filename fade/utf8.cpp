#include "fade/utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct LeadByte {
    std::size_t extra;        // continuation bytes that follow; 0 for a byte that cannot lead
    unsigned char low, high;  // the range of the second byte, which rules out overlong forms,
                              // surrogates and code points beyond U+10FFFF
};

// The well-formed byte sequences: C2-DF, then E0-EF and F0-F4 with their second-byte ranges.
constexpr LeadByte Lead(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {1, 0x80, 0xBF};
    if (byte == 0xE0) return {2, 0xA0, 0xBF};
    if (byte == 0xED) return {2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {2, 0x80, 0xBF};
    if (byte == 0xF0) return {3, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {3, 0x80, 0xBF};
    if (byte == 0xF4) return {3, 0x80, 0x8F};
    return {0, 0, 0};
}

// The sequence a byte of 0x80 or more leads at `at`: its code point and length when it is well
// formed, else the length of its maximal subpart (the bytes that could still continue it).
struct Sequence {
    char32_t codePoint;
    std::size_t length;
    bool wellFormed;
};

Sequence SequenceAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const LeadByte form = Lead(lead);
    char32_t codePoint = lead & (0x3F >> form.extra);
    // Take bytes while they can continue the sequence; a byte that cannot is left for the next
    // round, and the part taken so far is the maximal subpart.
    std::size_t taken = 1;
    while (taken <= form.extra && at + taken < bytes.size()) {
        const auto next = static_cast<unsigned char>(bytes[at + taken]);
        const bool fits = taken == 1 ? next >= form.low && next <= form.high : (next & 0xC0) == 0x80;
        if (!fits) break;
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++taken;
    }
    return {codePoint, taken, form.extra != 0 && taken > form.extra};
}

// Whether a well-formed sequence of two bytes starts at `at`, as the letters of Latin, Greek and
// Cyrillic with accents take: those are read here, without the general way.
bool TwoByteSequenceAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    return lead >= 0xC2 && lead <= 0xDF && at + 1 < bytes.size() &&
           (static_cast<unsigned char>(bytes[at + 1]) & 0xC0) == 0x80;
}

// Which of sixteen bytes are not ASCII: bit k for byte k.
unsigned BeyondAsciiOfSixteen(const char* bytes) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes))));
#else
    unsigned mask = 0;
    for (unsigned k = 0; k < 16; ++k)
        mask |= static_cast<unsigned>(static_cast<unsigned char>(bytes[k]) >> 7) << k;
    return mask;
#endif
}

// How many of sixteen bytes from the start of a code point are ASCII and whole sequences of two bytes,
// as a text in a Latin, Greek or Cyrillic script mostly is: each lead of two bytes (0xC2 to 0xDF)
// followed by a continuation byte (0x80 to 0xBF), and no byte beyond ASCII but these. All sixteen,
// or fifteen when the last is a lead, whose continuation comes after; else none.
std::size_t AsciiAndTwoByteSequencesOfSixteen(const char* bytes) {
#if defined(__SSE2__)
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    // As signed bytes, continuation bytes lie below -64 and the leads from -62 to -33.
    const auto continuations =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(sixteen, _mm_set1_epi8(-64))));
    const auto leads = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
        _mm_cmpgt_epi8(sixteen, _mm_set1_epi8(-63)), _mm_cmplt_epi8(sixteen, _mm_set1_epi8(-32)))));
    const unsigned within = leads & 0x7FFF;
    if (within << 1 != continuations ||
        (leads | continuations) != static_cast<unsigned>(_mm_movemask_epi8(sixteen)))
        return 0;
    return leads == within ? 16 : 15;
#else
    (void)bytes;
    return 0;
#endif
}

// Sixteen bytes written as sixteen code points, as if all were ASCII.
void WidenSixteen(const char* bytes, char32_t* out) {
#if defined(__SSE2__)
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_unpacklo_epi8(sixteen, zero);
    const __m128i high = _mm_unpackhi_epi8(sixteen, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(low, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi16(low, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpacklo_epi16(high, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm_unpackhi_epi16(high, zero));
#else
    for (std::size_t k = 0; k < 16; ++k) out[k] = static_cast<unsigned char>(bytes[k]);
#endif
}

// N bytes (8 or 4) written as N code points when all are ASCII; false, and nothing written, when
// not.
template <std::size_t N>
bool WidenIfAscii(const char* bytes, char32_t* out) {
    using Word = std::conditional_t<N == 8, std::uint64_t, std::uint32_t>;
    Word word;
    std::memcpy(&word, bytes, N);
    if ((word & static_cast<Word>(0x8080808080808080u)) != 0) return false;
    unsigned char ascii[N];
    std::memcpy(ascii, bytes, N);
    for (std::size_t k = 0; k < N; ++k) out[k] = ascii[k];
    return true;
}

}  // namespace

char32_t* DecodeUtf8Replacing(std::string_view bytes, char32_t* out, std::size_t& replaced) {
    replaced = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Plain ASCII, the bulk of most text, is taken sixteen bytes at a time, in a form the
        // compiler turns into a few vector instructions.
        while (bytes.size() - at >= 16) {
            std::uint64_t words[2];
            std::memcpy(words, bytes.data() + at, 16);
            const std::uint64_t high[2] = {words[0] & 0x8080808080808080u, words[1] & 0x8080808080808080u};
            // All sixteen are widened even when some are not ASCII: `out` is never further on than
            // `at`, so there is room, and what follows the ASCII is written over.
            unsigned char ascii[16];
            std::memcpy(ascii, words, 16);
            for (std::size_t k = 0; k < 16; ++k) out[k] = ascii[k];
            if ((high[0] | high[1]) != 0) {
                // The ASCII before the first byte that is not, so a letter with an accent now and
                // then does not send the whole stretch down the slow road.
                if constexpr (std::endian::native == std::endian::little) {
                    const std::size_t taken =
                        high[0] != 0 ? std::countr_zero(high[0]) / 8 : 8 + std::countr_zero(high[1]) / 8;
                    out += taken;
                    at += taken;
                }
                break;
            }
            out += 16;
            at += 16;
        }
        if (at == bytes.size()) break;
        if (const std::size_t left = bytes.size() - at; left < 16) {
            // The last few bytes of a line of sixteen or more: when its last sixteen are all ASCII,
            // those of them before `at` were each one code point just written, so all sixteen are
            // written again over them in one go.
            if (bytes.size() >= 16 && BeyondAsciiOfSixteen(bytes.data() + bytes.size() - 16) == 0) {
                WidenSixteen(bytes.data() + bytes.size() - 16, out + left - 16);
                out += left;
                break;
            }
            // Else eight or four ASCII bytes at a time, so a short line is not taken byte by byte.
            if (left >= 8 && WidenIfAscii<8>(bytes.data() + at, out)) {
                out += 8;
                at += 8;
                continue;
            }
            if (left >= 4 && WidenIfAscii<4>(bytes.data() + at, out)) {
                out += 4;
                at += 4;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            *out++ = lead;
            ++at;
            continue;
        }
        if (TwoByteSequenceAt(bytes, at)) {
            *out++ = static_cast<char32_t>((lead & 0x1F) << 6 | (bytes[at + 1] & 0x3F));
            at += 2;
            continue;
        }
        const Sequence sequence = SequenceAt(bytes, at);
        if (sequence.wellFormed) {
            *out++ = sequence.codePoint;
        } else {
            *out++ = kReplacement;
            ++replaced;
        }
        at += sequence.length;
    }
    return out;
}

namespace {

// How many bytes from `at` on are ASCII: many at a time, up to the first that is not.
std::size_t AsciiBytesFrom(std::string_view bytes, std::size_t from) {
    std::size_t at = from;
#if defined(__SSE2__)
    // Sixty-four bytes looked at together while all are ASCII, then sixteen to find the first that is
    // not.
    const auto load = [&bytes](std::size_t place) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + place));
    };
    for (; bytes.size() - at >= 64; at += 64) {
        const __m128i all =
            _mm_or_si128(_mm_or_si128(load(at), load(at + 16)), _mm_or_si128(load(at + 32), load(at + 48)));
        if (_mm_movemask_epi8(all) != 0) break;
    }
    for (; bytes.size() - at >= 16; at += 16) {
        if (const unsigned tops = BeyondAsciiOfSixteen(bytes.data() + at))
            return at - from + static_cast<std::size_t>(std::countr_zero(tops));
    }
    // The last few bytes with the last sixteen, when there are sixteen from `from` on: those of them
    // before `at` are known to be ASCII.
    if (at < bytes.size() && bytes.size() - from >= 16) {
        const std::size_t last = bytes.size() - 16;
        if (const unsigned tops = BeyondAsciiOfSixteen(bytes.data() + last))
            return last - from + static_cast<std::size_t>(std::countr_zero(tops));
        return bytes.size() - from;
    }
#endif
    for (; bytes.size() - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        if (const std::uint64_t tops = word & 0x8080808080808080u)
            return at - from + static_cast<std::size_t>(std::countr_zero(tops)) / 8;
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
    return at - from;
}

}  // namespace

bool IsAscii(std::string_view bytes) { return AsciiBytesFrom(bytes, 0) == bytes.size(); }

bool IsValidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        at += AsciiBytesFrom(bytes, at);
        // Letters with accents now and then are taken with the ASCII around them, sixteen bytes at a
        // time, while there are no others: a few pieces of ASCII alone between them too, and a
        // longer stretch of ASCII goes back to the faster way.
        constexpr int kAsciiPiecesBetween = 4;
        for (int asciiPieces = 0; bytes.size() - at >= 16 && asciiPieces < kAsciiPiecesBetween;) {
            if (BeyondAsciiOfSixteen(bytes.data() + at) == 0) {
                at += 16;
                ++asciiPieces;
                continue;
            }
            const std::size_t taken = AsciiAndTwoByteSequencesOfSixteen(bytes.data() + at);
            if (taken == 0) break;
            at += taken;
            asciiPieces = 0;
        }
        if (at == bytes.size()) break;
        if (static_cast<unsigned char>(bytes[at]) < 0x80) continue;
        if (TwoByteSequenceAt(bytes, at)) {
            at += 2;
            continue;
        }
        const Sequence sequence = SequenceAt(bytes, at);
        if (!sequence.wellFormed) return false;
        at += sequence.length;
    }
    return true;
}

std::optional<Text> DecodeUtf8(std::string_view bytes) {
    // Never more code points than bytes: room for all of them first, then cut to what was written.
    Text text(bytes.size(), U'\0');
    std::size_t replaced = 0;
    text.resize(static_cast<std::size_t>(DecodeUtf8Replacing(bytes, text.data(), replaced) - text.data()));
    if (replaced != 0) return std::nullopt;
    return text;
}

std::string EncodeUtf8(TextView text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        char bytes[4];
        out.append(bytes, WriteUtf8(bytes, c));
    }
    return out;
}

}  // namespace hue

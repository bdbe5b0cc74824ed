#include "tools/hue-fade/formats/line_layout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tools/hue-fade/bytes/processor.h"

#if defined(HUE_ASKS_PROCESSOR)
#define HUE_LAYOUT_BLOCKS 1
#include <tmmintrin.h>
#endif

namespace hue {
namespace {

#if defined(HUE_LAYOUT_BLOCKS)

constexpr std::size_t kMarkupPerCharacterForBlocks = 8;

// The byte shuffle came with SSSE3 (2006); the program is built for the processors before it too.
bool ProcessorShufflesBytes() {
    static const bool shuffles = ProcessorHas(ProcessorFeature::Ssse3);
    return shuffles;
}

// A line of fewer than sixteen bytes in one register, read in loads that stay within it: lanes 0 to
// 7 hold its first eight bytes and lanes 8 to 15 its last eight (overlapping them), or lanes 0 to 3
// and 4 to 7 its first and last four, or lanes 0 to 2 its first, middle and last byte.
__m128i ShortLine(const char* in, std::size_t size) {
    if (size >= 8) {
        std::uint64_t first, last;
        std::memcpy(&first, in, 8);
        std::memcpy(&last, in + size - 8, 8);
        return _mm_set_epi64x(static_cast<long long>(last), static_cast<long long>(first));
    }
    if (size >= 4) {
        std::uint32_t first, last;
        std::memcpy(&first, in, 4);
        std::memcpy(&last, in + size - 4, 4);
        return _mm_set_epi32(0, 0, static_cast<int>(last), static_cast<int>(first));
    }
    if (size == 0) return _mm_setzero_si128();
    const auto byte = [in](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(in[at]));
    };
    return _mm_cvtsi32_si128(static_cast<int>(byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16));
}

// Where ShortLine puts byte `at` of a line of `size` bytes.
std::size_t ShortLineLane(std::size_t size, std::size_t at) {
    if (size >= 8) return at < 8 ? at : 8 + at - (size - 8);
    if (size >= 4) return at < 4 ? at : 4 + at - (size - 4);
    return at;
}

#endif

}  // namespace

void LineLayout::Clear() {
    markup_.clear();
    places_.clear();
    blocks_.clear();
}

void LineLayout::AddCharacters(std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        places_.push_back(static_cast<std::uint32_t>(markup_.size()));
        markup_.push_back('\0');
    }
}

void LineLayout::LayOut(std::span<const GroupOpening> openings) {
    Clear();
    for (const GroupOpening& opening : openings) {
        AddMarkup(std::string_view(opening.text, opening.length));
        AddCharacters(1);
    }
    Finish();
}

void LineLayout::Finish([[maybe_unused]] LayoutBlocks blocks) {
    blocks_.clear();
#if defined(HUE_LAYOUT_BLOCKS)
    if (blocks == LayoutBlocks::Never || !ProcessorShufflesBytes()) return;
    const std::size_t size = places_.size();
    // A block costs about as much as two bytes put one by one: where the markup is most of the
    // line, as with a colour for every character, it is copied whole and the bytes put by one.
    if (markup_.size() >= kMarkupPerCharacterForBlocks * size) return;
    std::size_t character = 0;
    for (std::size_t start = 0; start < markup_.size(); start += 16) {
        LaidOutBlock& block = blocks_.emplace_back();
        block.markup.fill(0);
        block.picks.fill(-1);
        const std::size_t length = std::min<std::size_t>(16, markup_.size() - start);
        std::memcpy(block.markup.data(), markup_.data() + start, length);
        // Sixteen output bytes hold at most sixteen characters, neighbours in the line: one load of
        // sixteen of its bytes covers them, kept within the line.
        block.from = static_cast<std::uint32_t>(size >= 16 ? std::min(character, size - 16) : 0);
        for (; character < size && places_[character] < start + length; ++character) {
            const std::size_t lane = size >= 16 ? character - block.from : ShortLineLane(size, character);
            block.picks[places_[character] - start] = static_cast<std::int8_t>(lane);
        }
    }
#endif
}

#if defined(HUE_LAYOUT_BLOCKS)
[[gnu::target("ssse3")]] char* LineLayout::PutInBlocks(char* out, std::string_view bytes) const {
    const bool isShort = bytes.size() < 16;
    const __m128i shortLine = isShort ? ShortLine(bytes.data(), bytes.size()) : _mm_setzero_si128();
    char* block = out;
    for (const LaidOutBlock& laidOut : blocks_) {
        const __m128i line =
            isShort ? shortLine
                    : _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + laidOut.from));
        const __m128i markup = _mm_loadu_si128(reinterpret_cast<const __m128i*>(laidOut.markup.data()));
        const __m128i picks = _mm_loadu_si128(reinterpret_cast<const __m128i*>(laidOut.picks.data()));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(block),
                         _mm_or_si128(markup, _mm_shuffle_epi8(line, picks)));
        block += 16;
    }
    return out + markup_.size();
}
#else
char* LineLayout::PutInBlocks(char*, std::string_view) const {
    std::abort();  // no blocks are made here
}
#endif

}  // namespace hue

#pragma once

// How many bytes the processor compares at once: sixteen, as every processor the program runs on
// can, or thirty-two, where it has AVX2 (from 2013 on). The wider code is compiled for AVX2 alone
// and is only called where this says the processor has it; it is built for x86 alone.
#include "tools/hue-fade/bytes/processor.h"

#if defined(__SSE2__) && defined(HUE_ASKS_PROCESSOR)
#define HUE_WIDE_VECTORS 1
#include <immintrin.h>
#endif

namespace hue {

enum class VectorWidth { Sixteen, ThirtyTwo };

inline VectorWidth WidestVectors() {
#if defined(HUE_WIDE_VECTORS)
    static const bool wide = ProcessorHas(ProcessorFeature::Avx2);
    return wide ? VectorWidth::ThirtyTwo : VectorWidth::Sixteen;
#else
    return VectorWidth::Sixteen;
#endif
}

#if defined(HUE_WIDE_VECTORS)
// The thirty-two bytes at `at`, for code compiled for AVX2 (a lambda there would not share its
// function's target, so the wider code loads through this).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i LoadThirtyTwo(const char* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}
#endif

}  // namespace hue

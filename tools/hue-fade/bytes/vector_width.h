#pragma once

// How many bytes the processor compares at once: sixteen, as every processor the program runs on
// can, or thirty-two, where it has AVX2 (from 2013 on). The wider code is compiled for AVX2 alone
// and is only called where this says the processor has it.
namespace hue {

enum class VectorWidth { Sixteen, ThirtyTwo };

inline VectorWidth WidestVectors() {
#if defined(__SSE2__) && defined(__GNUC__)
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide ? VectorWidth::ThirtyTwo : VectorWidth::Sixteen;
#else
    return VectorWidth::Sixteen;
#endif
}

}  // namespace hue

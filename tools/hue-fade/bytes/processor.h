#pragma once

// What the processor can do beyond what the program is built for, asked once at run time; x86 alone.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define HUE_ASKS_PROCESSOR 1
#if __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#endif

namespace hue {

enum class ProcessorFeature { Ssse3, Avx2 };

// Whether the program may use `feature`: the processor has it and, for AVX2's wider registers, the
// system keeps them. The GNU C library asked the processor as the program started, and is asked in
// its stead: asking the processor again is slow on some virtual machines, slower than fading a line.
inline bool ProcessorHas(ProcessorFeature feature) {
#if __has_include(<sys/platform/x86.h>)
    return feature == ProcessorFeature::Avx2 ? CPU_FEATURE_ACTIVE(AVX2) : CPU_FEATURE_ACTIVE(SSSE3);
#else
    return feature == ProcessorFeature::Avx2 ? __builtin_cpu_supports("avx2")
                                             : __builtin_cpu_supports("ssse3");
#endif
}

}  // namespace hue
#endif

#pragma once

// What the processor can do beyond what the program is built for, asked once at run time; x86 alone.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define HUE_ASKS_PROCESSOR 1
// The GNU C library's answer, where a compiler takes its header (it is written in C, whose _Bool
// Clang's C++ does not know) and the library names what is active (from 2.34 on).
#if __has_include(<sys/platform/x86.h>) && !defined(__clang__)
#include <sys/platform/x86.h>
#if defined(CPU_FEATURE_ACTIVE)
#define HUE_ASKS_C_LIBRARY 1
#endif
#endif

namespace hue {

enum class ProcessorFeature { Ssse3, Avx2 };

// Whether the program may use `feature`: the processor has it and, for AVX2's wider registers, the
// system keeps them. The GNU C library asked the processor as the program started, and is asked in
// its stead: on a virtual machine, asking the processor again took a tenth of a millisecond.
inline bool ProcessorHas(ProcessorFeature feature) {
#if defined(HUE_ASKS_C_LIBRARY)
    return feature == ProcessorFeature::Avx2 ? CPU_FEATURE_ACTIVE(AVX2) : CPU_FEATURE_ACTIVE(SSSE3);
#else
    return feature == ProcessorFeature::Avx2 ? __builtin_cpu_supports("avx2")
                                             : __builtin_cpu_supports("ssse3");
#endif
}

}  // namespace hue
#endif

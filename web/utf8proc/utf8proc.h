#pragma once

// The web build's stand-in for the one function of utf8proc that hue-fade's line path uses
// (tools/hue-fade/text/terminal_width.cpp): utf8proc has no WebAssembly build here. Its answers are
// utf8proc's own, generated from the native library into web/terminal_widths.cpp.
#include <cstdint>

using utf8proc_int32_t = std::int32_t;

int utf8proc_charwidth(utf8proc_int32_t c);

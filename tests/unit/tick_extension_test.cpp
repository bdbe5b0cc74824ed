#include "win32/common/tick_extension.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace hue::win32 {
namespace {

TEST(TickExtension, CarriesTheCountOverTheWrapOfGetTickCount) {
    constexpr std::uint64_t kWrap = 0x100000000u;
    struct Case {
        const char* name;
        std::uint64_t last;
        std::uint32_t now;
        std::uint64_t expected;
    };
    for (const Case& c : {
             Case{"first reading", 0, 1234, 1234},
             Case{"a step on", 1000, 1500, 1500},
             Case{"no time passed", 1000, 1000, 1000},
             Case{"over the wrap", 0xFFFFFF00u, 0x10, kWrap + 0x10},
             Case{"in the second lap", 3 * kWrap + 5, 7, 3 * kWrap + 7},
             Case{"a reading older than the last one", kWrap + 0x10, 0xFFFFFF00u, kWrap + 0x10},
             Case{"24.8 days on", 1000, 1000 + 0x7FFFFFFFu, 1000 + std::uint64_t{0x7FFFFFFF}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExtendTickCount(c.last, c.now), c.expected);
    }
}

}  // namespace
}  // namespace hue::win32

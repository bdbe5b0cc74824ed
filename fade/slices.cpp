#include "fade/slices.h"

namespace hue {

void DealIntoSlices(std::size_t length, std::span<std::size_t> lengths) {
    // Every slice gets a full share per pass; the first `rest` get one more in the last pass.
    const std::size_t slices = lengths.size();
    const std::size_t share = length / slices;
    const std::size_t rest = length % slices;
    for (std::size_t k = 0; k < slices; ++k) lengths[k] = share + (k < rest ? 1 : 0);
    if (length == 0) lengths[0] = 1;
}

}  // namespace hue

#pragma once

#include <cstddef>
#include <cstdint>

#include "model/foundation/string.h"

namespace varnolt {

inline constexpr std::size_t kTitleNumberWidth = 3;

// One step towards a free title: counter 0 appends "-000", and each later one replaces the digits
// at the end. Returns the next counter.
std::uint32_t ReplaceTrailingNumber(String& text, std::uint32_t counter, std::size_t width);

}  // namespace varnolt

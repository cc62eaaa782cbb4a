#pragma once

#include <string_view>

namespace varnolt {

// An ASCII letter followed by letters, digits, ".", "-" or "%".
bool IsValidName(std::string_view text);

}  // namespace varnolt

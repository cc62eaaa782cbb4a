#pragma once

#include <string_view>

#include "resources/string_id.h"

namespace varnolt {

// The string table's text for `id`. An id without one gives "Error loading resource string".
std::string_view ResourceText(StringId id);

}  // namespace varnolt

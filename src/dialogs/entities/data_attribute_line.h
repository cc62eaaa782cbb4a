#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/declarations/entity.h"

// An entity's data attributes on one line, as SGML writes them. Quotes hold several values:
//
//   width=640 colors="red green"
namespace varnolt {

String FormatDataAttributes(const std::vector<DataAttrAssignment>& assignments);
// Nothing for a line with an invalid name, a missing "=" or an open quote.
std::optional<std::vector<DataAttrAssignment>> ParseDataAttributes(std::string_view line);

}  // namespace varnolt

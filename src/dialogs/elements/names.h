#pragma once

#include <string_view>

#include "dialogs/common/declaration_fields.h"
#include "model/tree/element_node.h"

namespace varnolt {

// Users see and type a named group's name without its "%". This puts it back, once.
inline String FullName(NodeCategory category, std::string_view typed) {
  if (category != NodeCategory::NamedGroup) return typed;
  return String(kNamedGroupPrefix) + WithoutGroupPrefix(typed);
}

}  // namespace varnolt

#pragma once

#include <cstddef>
#include <string_view>

#include "model/tree/element_node.h"

namespace varnolt {

// What the dialogs' fields hold of a name or a title.
inline constexpr std::size_t kLongestName = 64;

// Users see and type a named group's name without its "%". This puts it back, once.
inline String FullName(NodeCategory category, std::string_view typed) {
  if (category != NodeCategory::NamedGroup) return typed;
  return String(kNamedGroupPrefix) + WithoutGroupPrefix(typed);
}

}  // namespace varnolt

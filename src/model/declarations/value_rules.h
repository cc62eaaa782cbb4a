#pragma once

#include <string_view>

#include "model/declarations/attribute.h"

// What values an attribute has, and what they must look like.
namespace varnolt {

constexpr bool HasAllowableValues(DeclaredValue type) {
  return type == DeclaredValue::Notation || type == DeclaredValue::NameGroup;
}
constexpr bool HasDefaultValues(AttributeDefault kind) {
  return kind == AttributeDefault::Value || kind == AttributeDefault::Fixed;
}
bool IsListValued(DeclaredValue type);

bool IsAllowableValue(DeclaredValue type, std::string_view text);
// Why the text is no value, or no item of a value, of a type without allowable values; or None.
StringId FaultOfValue(DeclaredValue type, std::string_view text);

}  // namespace varnolt

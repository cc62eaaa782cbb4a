#pragma once

#include <string_view>

#include "model/declarations/attribute.h"

// What values an attribute has, and what they must look like. These are the rules of the Attribute
// dialog, which anything else that makes attributes is held to as well.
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
// Why the allowable values do not suit the type; or None. A NOTATION's must be names, whatever its
// default.
StringId FaultOfAllowables(DeclaredValue type, const StringList& allowables);
// Why the text is not the default of a type that takes one value; or None. A group's default must
// be one of its allowable values, which have passed FaultOfAllowables.
StringId FaultOfSingleDefault(DeclaredValue type, const StringList& allowables,
                              std::string_view value, bool caseSensitive);

// Why the attribute could not leave the Attribute dialog as it is; or None. Its name and title are
// for its list and its model to judge.
StringId FaultOfAttribute(const Attribute& attribute, bool caseSensitive);

}  // namespace varnolt

/*
 * Judges an attribute's declared type, allowable values and defaults, answering with the id of the
 * first fault found, or None. FaultOfAttribute runs the checks in a fixed order: known codes,
 * allowable values, their repeats, then the defaults. The order matters because a group's default
 * is looked up in the allowable values, which must already be sound. Case sensitivity is passed
 * through to each comparison of values, and nothing here changes the attribute.
 */
#include "model/declarations/value_rules.h"

#include <algorithm>
#include <span>

#include "model/foundation/valid_name.h"

namespace varnolt {
namespace {

using enum DeclaredValue;

bool Lists(std::span<const String> values, std::string_view value, bool caseSensitive) {
  return std::ranges::any_of(
      values, [&](const String& listed) { return listed.Equals(value, caseSensitive); });
}

// The dialog adds no value to a list that holds it already.
bool HasRepeats(const StringList& values, bool caseSensitive) {
  // Compares each value with those before it only, so the first meets an empty span. Without case
  // sensitivity, {"a", "b", "A"} is a repeat at the third value.
  for (auto value = values.begin(); value != values.end(); ++value) {
    if (Lists({values.begin(), value}, *value, caseSensitive)) return true;
  }
  return false;
}

// Relies on the order of the enumerators: a type declared outside CData to NameGroup would be
// refused as unknown.
bool IsKnown(DeclaredValue type) { return type >= CData && type <= NameGroup; }
bool IsKnown(AttributeDefault kind) {
  return kind == AttributeDefault::Value ||
         (kind >= AttributeDefault::Fixed && kind <= AttributeDefault::ConRef);
}

StringId FaultOfDefaults(const Attribute& attribute, bool caseSensitive) {
  const DeclaredValue type = attribute.DeclaredType();
  const StringList& defaults = attribute.DefaultValues();
  // The dialog drops them from any other kind of default.
  if (!HasDefaultValues(attribute.DefaultType())) {
    return defaults.empty() ? StringId::None : StringId::InvalidValue;
  }
  // An empty list must end here, since front() below needs a value.
  if (defaults.empty()) return StringId::DefaultValueRequired;
  if (!IsListValued(type)) {
    if (defaults.size() > 1) return StringId::InvalidValue;
    return FaultOfSingleDefault(type, attribute.AllowableValues(), defaults.front(), caseSensitive);
  }
  // Form is judged before repeats, so the NUMBERS defaults {"1", "x", "1"} give InvalidNumber and
  // not DefaultValueExists.
  for (const String& value : defaults) {
    if (const StringId fault = FaultOfValue(type, value); fault != StringId::None) return fault;
  }
  return HasRepeats(defaults, caseSensitive) ? StringId::DefaultValueExists : StringId::None;
}

}  // namespace

bool IsListValued(DeclaredValue type) {
  return type == Names || type == NameTokens || type == Numbers || type == NumberTokens ||
         type == Entities || type == IdRefs;
}

bool IsAllowableValue(DeclaredValue type, std::string_view text) {
  // A name token may start with a digit and a name may not, so "1a" suits a name group but not a
  // NOTATION.
  return type == Notation ? IsSgmlName(text) : IsSgmlNameToken(text);
}

StringId FaultOfValue(DeclaredValue type, std::string_view text) {
  const auto unless = [](bool valid, StringId fault) { return valid ? StringId::None : fault; };
  switch (type) {
    case CData: return StringId::None;
    case NameToken:
    case NameTokens: return unless(IsSgmlNameToken(text), StringId::InvalidNameToken);
    case Number:
    case Numbers: return unless(IsSgmlNumber(text), StringId::InvalidNumber);
    case NumberToken:
    case NumberTokens: return unless(IsSgmlNumberToken(text), StringId::InvalidNumberToken);
    // Types without a case of their own fall here and need a name, so a new type must get a case
    // if it allows anything else.
    default: return unless(IsSgmlName(text), StringId::InvalidValueName);
  }
}

StringId FaultOfAllowables(DeclaredValue type, const StringList& allowables) {
  // The dialog drops them from any other type.
  if (!HasAllowableValues(type)) {
    return allowables.empty() ? StringId::None : StringId::InvalidAllowableValue;
  }
  if (allowables.empty()) return StringId::AllowableValueRequired;
  // They may have been entered for a group of names, which allows more.
  const bool fit = std::ranges::all_of(
      allowables, [type](const String& value) { return IsAllowableValue(type, value); });
  return fit ? StringId::None : StringId::InvalidAllowableValue;
}

StringId FaultOfSingleDefault(DeclaredValue type, const StringList& allowables,
                              std::string_view value, bool caseSensitive) {
  // For a type with allowable values, only membership counts: with {"yes", "no"} and no case
  // sensitivity, "YES" passes and "maybe" is an InvalidValue.
  if (!HasAllowableValues(type)) return FaultOfValue(type, value);
  return Lists(allowables, value, caseSensitive) ? StringId::None : StringId::InvalidValue;
}

StringId FaultOfAttribute(const Attribute& attribute, bool caseSensitive) {
  // A new attribute starts as CDATA, and the buttons offer no other codes.
  if (!IsKnown(attribute.DeclaredType()) || !IsKnown(attribute.DefaultType())) {
    return StringId::InvalidValue;
  }
  const StringList& allowables = attribute.AllowableValues();
  if (const StringId fault = FaultOfAllowables(attribute.DeclaredType(), allowables);
      fault != StringId::None) {
    return fault;
  }
  if (HasRepeats(allowables, caseSensitive)) return StringId::AllowableValueExists;
  return FaultOfDefaults(attribute, caseSensitive);
}

}  // namespace varnolt

#include "model/declarations/attribute.h"

#include <algorithm>

#include "model/foundation/format.h"

namespace varnolt {
namespace {

// The string table lists the names of the codes `first` to `last` in their order.
template <typename Code>
StringId NameOf(Code code, Code first, Code last, StringId firstName) {
  if (code < first || code > last) return StringId::AttributeBlank;
  return StringId{static_cast<int>(firstName) + static_cast<int>(code) - static_cast<int>(first)};
}

bool SameValues(const StringList& a, const StringList& b, bool caseSensitive) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [=](const String& x, const String& y) { return x.Equals(y, caseSensitive); });
}

}  // namespace

Attribute& Attribute::Assign(const Attribute& source) {
  name_ = source.name_;
  declaredType_ = source.declaredType_;
  defaultType_ = source.defaultType_;
  allowableValues_ = source.allowableValues_;
  defaultValues_ = source.defaultValues_;
  SetSummary(source.Summary());
  SetReadOnly(source.IsReadOnly());
  SetTitle(source.Title());
  return *this;
}

void Attribute::AddAllowableValue(String value) {
  allowableValues_.push_back(std::move(value));
  Refile();
}

void Attribute::AddDefaultValue(String value) {
  defaultValues_.push_back(std::move(value));
  Refile();
}

std::string Attribute::Key() const {
  return Format("%s %d (%s) %d (%s)", name_, static_cast<int>(declaredType_),
                Join(allowableValues_, "|"), static_cast<int>(defaultType_),
                Join(defaultValues_, " "))
      .Str();
}

StringId AttributeTypeNameId(const Attribute& attribute) {
  return NameOf(attribute.DeclaredType(), DeclaredValue::CData, DeclaredValue::NameGroup,
                StringId::AttributeCData);
}

StringId AttributeDefaultNameId(const Attribute& attribute) {
  return NameOf(attribute.DefaultType(), AttributeDefault::Fixed, AttributeDefault::ConRef,
                StringId::AttributeFixed);
}

bool AttributesEqual(const Attribute& a, const Attribute& b, bool caseSensitive) {
  return a.Name().Equals(b.Name(), caseSensitive) && a.DeclaredType() == b.DeclaredType() &&
         a.DefaultType() == b.DefaultType() &&
         SameValues(a.AllowableValues(), b.AllowableValues(), caseSensitive) &&
         SameValues(a.DefaultValues(), b.DefaultValues(), caseSensitive);
}

}  // namespace varnolt

#pragma once

#include <string>

#include "model/declarations/declaration.h"
#include "resources/string_id.h"

namespace varnolt {

// What kind of value an attribute takes.
enum class DeclaredValue {
  Unset = 0,
  CData = 1,
  Name = 2,
  Names = 3,
  NameToken = 4,
  NameTokens = 5,
  Number = 6,
  Numbers = 7,
  NumberToken = 8,
  NumberTokens = 9,
  Entity = 10,
  Entities = 11,
  Id = 12,
  IdRef = 13,
  IdRefs = 14,
  Notation = 15,   // the allowable values name data types
  NameGroup = 16,  // the allowable values are the choices
};

// What holds when a document does not give the attribute.
enum class AttributeDefault {
  Value = 0,
  Fixed = 17,
  Required = 18,
  Implied = 19,
  Current = 20,
  ConRef = 21,
};

// One attribute definition. A model owns it, and any number of its attribute lists share it.
class Attribute : public Declaration {
 public:
  explicit Attribute(String name) : name_(std::move(name)) {}
  Attribute(const Attribute& source) : Attribute(source.name_) { Assign(source); }

  // Takes over every value of `source`, with its title, summary and read-only mark.
  Attribute& Assign(const Attribute& source);

  const String& Name() const { return name_; }
  void SetName(String name) { Change(name_, std::move(name)); }

  DeclaredValue DeclaredType() const { return declaredType_; }
  void SetDeclaredType(DeclaredValue type) { Change(declaredType_, type); }
  AttributeDefault DefaultType() const { return defaultType_; }
  void SetDefaultType(AttributeDefault type) { Change(defaultType_, type); }

  const StringList& AllowableValues() const { return allowableValues_; }
  void SetAllowableValues(StringList values) { Change(allowableValues_, std::move(values)); }
  void AddAllowableValue(String value);

  const StringList& DefaultValues() const { return defaultValues_; }
  void SetDefaultValues(StringList values) { Change(defaultValues_, std::move(values)); }
  void AddDefaultValue(String value);

  // The same for equal attributes, letter case apart.
  std::string Key() const override;

 private:
  String name_;
  DeclaredValue declaredType_ = DeclaredValue::Unset;
  AttributeDefault defaultType_ = AttributeDefault::Value;
  StringList allowableValues_;
  StringList defaultValues_;
};

// The texts that name the attribute's declared value and default; a blank when there is none.
StringId AttributeTypeNameId(const Attribute& attribute);
StringId AttributeDefaultNameId(const Attribute& attribute);

// Whether the two define the same thing. Titles and summaries do not count.
bool AttributesEqual(const Attribute& a, const Attribute& b, bool caseSensitive);

}  // namespace varnolt

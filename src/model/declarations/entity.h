#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/declarations/declaration.h"
#include "model/declarations/external_ids.h"
#include "model/foundation/string.h"
#include "model/foundation/valid_name.h"

namespace varnolt {

class DataType;

inline constexpr std::string_view kDefaultEntityName = "#DEFAULT";

// A general entity may also be the default one, named in any case.
inline bool IsGeneralEntityName(std::string_view name) {
  return IsValidName(name) || SameText(name, kDefaultEntityName, /*caseSensitive=*/false);
}

enum class EntityType {
  ExternalText = 0,
  ExternalCData = 1,
  ExternalSData = 2,
  ExternalNData = 3,
  ExternalSubDoc = 4,
  LocalText = 5,
  LocalCData = 6,
  LocalSData = 7,
  LocalPi = 8,
};

// Whether entities of this type have a data type and data attributes.
constexpr bool TakesDataType(EntityType type) {
  return type >= EntityType::ExternalCData && type <= EntityType::ExternalNData;
}

// The values that an external entity gives one attribute of its data type.
struct DataAttrAssignment {
  String name;
  StringList values;

  bool operator==(const DataAttrAssignment&) const = default;
};

// An entity declaration. An external parameter entity is called an insertion, any other a
// substitution. Its name and its parameter flag together identify it.
class Entity : public Declaration, public ExternalIds {
 public:
  explicit Entity(String name) : name_(std::move(name)) {}

  const String& Name() const { return name_; }  // without a "%"
  void SetName(String name) { Change(name_, std::move(name)); }
  bool IsParameter() const { return parameter_; }
  void SetParameterFlag(bool parameter) { parameter_ = parameter; }

  EntityType Type() const { return type_; }
  void SetType(EntityType type) { type_ = type; }

  bool IsLocal() const { return local_; }
  void SetLocal(bool local) { local_ = local; }
  bool IsInsertion() const { return parameter_ && !local_; }
  const String& LocalValue() const { return localValue_; }
  // Also makes the entity local.
  void SetLocalValue(String value) {
    localValue_ = std::move(value);
    local_ = true;
  }

  // Not owned; the model clears it when the data type is removed.
  varnolt::DataType* DataType() const { return dataType_; }
  void SetDataType(varnolt::DataType* dataType) { dataType_ = dataType; }
  std::vector<DataAttrAssignment>& DataAttributes() { return dataAttributes_; }
  const std::vector<DataAttrAssignment>& DataAttributes() const { return dataAttributes_; }

  // An entity's summary goes by this name too.
  const StringList& Description() const { return Summary(); }
  void SetDescription(StringList lines) { SetSummary(std::move(lines)); }

 private:
  std::string Key() const override { return name_.Str(); }

  String name_;
  String localValue_;
  EntityType type_ = EntityType::ExternalText;
  bool local_ = false;
  bool parameter_ = false;
  varnolt::DataType* dataType_ = nullptr;
  std::vector<DataAttrAssignment> dataAttributes_;
};

}  // namespace varnolt

#pragma once

#include <cstddef>

#include "dialogs/entities/entity_dlg.h"

namespace varnolt {

// Edits one substitution. Its scope decides which types it may have, and whether it has a value or
// identifiers.
class SubstitutionDlg : public EntityDlg {
 public:
  SubstitutionDlg(Model& model, Entity& substitution);

 private:
  enum Scope { LocalModel, LocalInstance, ExternalInstance };
  // Each scope allows the types up to a certain one.
  enum Type { Text, ProcessingInstruction, NonParsedText, SystemData, NonSgmlData, SubDocument };

  static constexpr std::size_t kLongestValue = 4000;
  static constexpr std::size_t kLongestDataAttributes = 256;

  static Scope ScopeOf(const Entity& entity);
  static Type TypeOf(const Entity& entity);

  void Init() override;
  void FieldChanged(int id) override;
  void Command(int id) override;
  bool Validate() override;
  bool IsAllowedName(std::string_view name) const override;
  void StoreDetails() override;

  bool IsLocal() const { return scope_.Value() != ExternalInstance; }
  Type LastAllowedType() const;
  EntityType ChosenType() const;
  bool DataAttributesEdited() const;
  void ApplyScopeRules();
  void ApplyDataTypeRule();
  void Zoom();
  void StoreLocal();
  void StoreExternal();

  IntValue scope_{Values(), LocalModel, ExternalInstance, LocalModel};
  IntValue type_{Values(), Text, SubDocument, Text};
  StringValue value_{Values(), kLongestValue};
  StringValue dataType_{Values(), kLongestName};
  StringValue dataAttributes_{Values(), kLongestDataAttributes};
  String dataAttributesAtStart_;
  TextBinding valueField_{value_, substitution_item::kValue};
  TextBinding dataTypeField_{dataType_, substitution_item::kDataType};
  TextBinding dataAttributesField_{dataAttributes_, substitution_item::kDataAttributes};
};

}  // namespace varnolt

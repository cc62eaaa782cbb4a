#include "dialogs/entities/substitution_dlg.h"

#include <algorithm>
#include <array>
#include <utility>

#include "dialogs/common/refusal.h"
#include "dialogs/entities/data_attribute_line.h"
#include "dialogs/entities/substitution_value_dlg.h"
#include "model/foundation/valid_name.h"

namespace varnolt {
namespace {

using namespace substitution_item;
using enum EntityType;

constexpr std::array kScopeButtons = {kLocalModel, kLocalInstance, kExternalInstance};

struct TypeChoice {
  int button;
  EntityType local;
  EntityType external;
};

// SGML has no external processing instruction, and no local data or subdocument: those are text.
constexpr std::array<TypeChoice, 6> kTypeChoices = {{
    {kReplacementText, LocalText, ExternalText},
    {kProcessingInstruction, LocalPi, ExternalText},
    {kNonParsedText, LocalCData, ExternalCData},
    {kSystemSpecificData, LocalSData, ExternalSData},
    {kNonSgmlData, LocalText, ExternalNData},
    {kSubDocument, LocalText, ExternalSubDoc},
}};

// Any other value is edited through Zoom.
bool FitsOneLine(std::string_view value) {
  constexpr std::size_t kLongestLine = 239;
  return value.size() <= kLongestLine && value.find_first_of("\r\n") == std::string_view::npos;
}

String DataTypeNameOf(const Entity& entity) {
  return entity.DataType() ? entity.DataType()->Name() : String();
}

}  // namespace

SubstitutionDlg::SubstitutionDlg(Model& model, Entity& substitution)
    : EntityDlg(DialogId::Substitution, model, substitution, StringId::SubstitutionSummary) {}

SubstitutionDlg::Scope SubstitutionDlg::ScopeOf(const Entity& entity) {
  if (!entity.IsLocal()) return ExternalInstance;
  return entity.IsParameter() ? LocalModel : LocalInstance;
}

SubstitutionDlg::Type SubstitutionDlg::TypeOf(const Entity& entity) {
  const auto found = std::ranges::find_if(kTypeChoices, [&](const TypeChoice& choice) {
    return choice.local == entity.Type() || choice.external == entity.Type();
  });
  return found == kTypeChoices.end() ? Text : static_cast<Type>(found - kTypeChoices.begin());
}

void SubstitutionDlg::Init() {
  EntityDlg::Init();
  const Entity& entity = GetEntity();
  scope_.Set(ScopeOf(entity));
  type_.Set(TypeOf(entity));
  value_.Set(entity.LocalValue());
  dataType_.Set(DataTypeNameOf(entity));
  dataAttributes_.Set(FormatDataAttributes(entity.DataAttributes()));
  dataAttributesAtStart_ = dataAttributes_.Text();

  for (int scope = LocalModel; scope <= ExternalInstance; ++scope) {
    Bind<ButtonBinding>(scope_, kScopeButtons[scope], scope);
  }
  for (int type = Text; type <= SubDocument; ++type) {
    Bind<ButtonBinding>(type_, kTypeChoices[type].button, type);
  }
  ApplyScopeRules();
  ApplyDataTypeRule();
}

void SubstitutionDlg::FieldChanged(int id) {
  if (std::ranges::count(kScopeButtons, id) > 0) ApplyScopeRules();
  ApplyDataTypeRule();
}

void SubstitutionDlg::Command(int id) {
  if (id == kZoom) return Zoom();
  EntityDlg::Command(id);
}

SubstitutionDlg::Type SubstitutionDlg::LastAllowedType() const {
  if (scope_.Value() == LocalModel) return ProcessingInstruction;
  return IsLocal() ? SystemData : SubDocument;
}

EntityType SubstitutionDlg::ChosenType() const {
  const TypeChoice& choice = kTypeChoices[type_.Value()];
  return IsLocal() ? choice.local : choice.external;
}

void SubstitutionDlg::ApplyScopeRules() {
  for (int type = Text; type <= SubDocument; ++type) {
    Item(kTypeChoices[type].button).Enable(type <= LastAllowedType());
  }
  if (type_.Value() > LastAllowedType()) type_.Set(Text);
  valueField_.Enable(IsLocal() && FitsOneLine(value_.Text()));
  Item(kZoom).Enable(IsLocal());
  Identifiers().Enable(!IsLocal());
}

void SubstitutionDlg::ApplyDataTypeRule() {
  dataTypeField_.Enable(TakesDataType(ChosenType()));
  dataAttributesField_.Enable(TakesDataType(ChosenType()));
}

void SubstitutionDlg::Zoom() {
  String text = value_.Text();
  if (RunDialog<SubstitutionValueDlg>(text, /*readOnly=*/false) != EndCode::Ok) return;
  value_.Set(text);
  ApplyScopeRules();
}

// Only a general entity can be the default one.
bool SubstitutionDlg::IsAllowedName(std::string_view name) const {
  return scope_.Value() != LocalModel ? IsGeneralEntityName(name) : IsValidName(name);
}

// An untouched line is not read back: it may not have held everything.
bool SubstitutionDlg::DataAttributesEdited() const {
  return TakesDataType(ChosenType()) && dataAttributes_.Text() != dataAttributesAtStart_;
}

bool SubstitutionDlg::Validate() {
  if (!EntityDlg::Validate()) return false;
  if (!dataType_.Text().IsEmpty() && !IsValidName(dataType_.Text())) {
    return Refuse(StringId::InvalidName, dataTypeField_);
  }
  if (DataAttributesEdited() && !ParseDataAttributes(dataAttributes_.Text())) {
    return Refuse(StringId::InvalidName, dataAttributesField_);
  }
  return true;
}

void SubstitutionDlg::StoreDetails() {
  if (IsLocal()) {
    StoreLocal();
  } else {
    StoreExternal();
  }
  GetEntity().SetType(ChosenType());
  GetEntity().SetParameterFlag(scope_.Value() == LocalModel);
}

void SubstitutionDlg::StoreLocal() {
  Entity& entity = GetEntity();
  entity.ClearPublicId();
  entity.ClearSystemId();
  entity.SetLocalValue(EditedText(value_, entity.LocalValue()));
  entity.SetDataType(nullptr);
  entity.DataAttributes().clear();
}

void SubstitutionDlg::StoreExternal() {
  Entity& entity = GetEntity();
  Identifiers().Store(entity);
  entity.SetLocalValue({});
  entity.SetLocal(false);
  if (!TakesDataType(ChosenType())) return;

  const String dataType = EditedText(dataType_, DataTypeNameOf(entity));
  entity.SetDataType(dataType.IsEmpty() ? nullptr : GetModel().FindOrCreateDataType(dataType));
  if (!DataAttributesEdited()) return;
  if (auto assignments = ParseDataAttributes(dataAttributes_.Text())) {
    entity.DataAttributes() = std::move(*assignments);
  }
}

}  // namespace varnolt

#include "dialogs/attributes/attribute_dlg.h"

#include <algorithm>
#include <utility>

#include "dialogs/common/refusal.h"
#include "dialogs/common/summary_dlg.h"
#include "model/declarations/value_rules.h"
#include "model/foundation/format.h"
#include "model/foundation/valid_name.h"
#include "platform/gui/application.h"
#include "resources/dialogs/common.h"

namespace varnolt {
namespace {

using namespace attribute_item;

constexpr std::size_t kLongestListedValue = 177;
constexpr std::size_t kLongestDefault = 237;
constexpr int kLastCode = static_cast<int>(AttributeDefault::ConRef);

// The exact name goes first: names that differ only in case may predate the model's case setting.
Attribute* FindNamed(const AttList& list, std::string_view name, bool caseSensitive) {
  Attribute* exact = list.FindAttribute(name, /*caseSensitive=*/true);
  return exact ? exact : list.FindAttribute(name, caseSensitive);
}

std::unique_ptr<Attribute> NewAttribute(const String& name) {
  auto attribute = std::make_unique<Attribute>(name);
  attribute->SetDeclaredType(DeclaredValue::CData);
  attribute->SetDefaultType(AttributeDefault::Implied);
  return attribute;
}

}  // namespace

bool AttributeDlg::ValueEntry::Lists(std::string_view value, bool caseSensitive) const {
  return std::ranges::any_of(list.ListGetAll(),
                             [&](const String& row) { return row.Equals(value, caseSensitive); });
}

void AttributeDlg::ValueEntry::Append(const String& value) {
  list.ListAppend(value);
  list.ListSetSel(list.ListCount() - 1);
  text.Set({});
  PutCaretAtStart(field);
}

AttributeDlg::AttributeDlg(Model& model, AttList& list, String& name)
    : DataDlgWin(DialogId::Attribute),
      model_(model),
      list_(list),
      resultName_(name),
      source_(FindNamed(list, name, model.IsCaseSensitive())),
      copy_(source_ ? std::make_unique<Attribute>(*source_) : NewAttribute(name)),
      type_(Values(), 0, kLastCode, static_cast<int>(copy_->DeclaredType())),
      defaultKind_(Values(), 0, kLastCode, static_cast<int>(copy_->DefaultType())),
      allowables_(*this, kAllowableEntry, kAllowables, kLongestListedValue),
      defaults_(*this, kDefaultEntry, kDefaults, kLongestDefault) {}

void AttributeDlg::Init() {
  BindRadios();
  ShowCopy();
  EnableValueEntries();
  if (list_.IsReadOnly() || copy_->IsReadOnly()) DisableInput();
}

// The buttons of each run are numbered as their codes are.
void AttributeDlg::BindRadios() {
  const auto bind = [this](IntValue& value, int firstId, int lastId, auto firstCode) {
    for (int id = firstId; id <= lastId; ++id) {
      Bind<ButtonBinding>(value, id, static_cast<int>(firstCode) + id - firstId);
    }
  };
  bind(type_, kCData, kNameGroup, DeclaredValue::CData);
  bind(defaultKind_, kValue, kValue, AttributeDefault::Value);
  bind(defaultKind_, kFixed, kConRef, AttributeDefault::Fixed);
}

void AttributeDlg::ShowCopy() {
  name_.Set(copy_->Name());
  title_.Set(copy_->Title());
  if (HasAllowableValues(Type())) {
    for (const String& value : copy_->AllowableValues()) allowables_.list.ListAppend(value);
  }
  if (HasDefaultList()) {
    for (const String& value : copy_->DefaultValues()) defaults_.list.ListAppend(value);
  } else if (HasDefaultValues(DefaultKind()) && !copy_->DefaultValues().empty()) {
    defaults_.text.Set(copy_->DefaultValues().front());
  }
}

bool AttributeDlg::HasDefaultList() const {
  return HasDefaultValues(DefaultKind()) && IsListValued(Type());
}

void AttributeDlg::EnableValueEntries() {
  allowables_.field.Enable(HasAllowableValues(Type()));
  allowables_.list.Enable(HasAllowableValues(Type()));
  defaults_.field.Enable(HasDefaultValues(DefaultKind()));
  defaults_.list.Enable(HasDefaultList());
  if (!HasDefaultList()) defaults_.list.ListSetSelAll(false);
}

void AttributeDlg::DisableInput() {
  MarkReadOnly(*this);
  for (int radio = kCData; radio <= kConRef; ++radio) Item(radio).Disable();
  for (const int id : {kName, kTitle, kAllowableEntry, kAddAllowable, kDeleteAllowable,
                       kDefaultEntry, kAddDefault, kDeleteDefault}) {
    Item(id).Disable();
  }
}

void AttributeDlg::FieldChanged(int id) {
  if (id >= kCData && id <= kConRef) EnableValueEntries();
}

void AttributeDlg::Command(int id) {
  switch (id) {
    case kAddAllowable: AddAllowableValue(); break;
    case kDeleteAllowable: DeleteValue(allowables_, HasAllowableValues(Type())); break;
    case kAddDefault: AddDefaultValue(); break;
    case kDeleteDefault: DeleteValue(defaults_, HasDefaultList()); break;
    case common_item::kSummary: EditSummaryOfCopy(*copy_, StringId::AttributeSummary); break;
    default: break;
  }
}

void AttributeDlg::AddAllowableValue() {
  const String value = allowables_.text.Text();
  if (!HasAllowableValues(Type())) {
    platform::Beep();
  } else if (!IsAllowableValue(Type(), value)) {
    RefuseQuietly(StringId::InvalidAllowableValue);
  } else if (allowables_.Lists(value, model_.IsCaseSensitive())) {
    RefuseQuietly(Format(StringId::AllowableValueExists, value));
  } else {
    allowables_.Append(value);
  }
}

void AttributeDlg::AddDefaultValue() {
  const String value = CutText(defaults_.text.Text(), kLongestListedValue);
  const StringId fault = FaultOfValue(Type(), value);
  if (!HasDefaultList()) {
    platform::Beep();
  } else if (value.IsEmpty()) {
    RefuseQuietly(StringId::ValueNameRequired);
  } else if (fault != StringId::None) {
    RefuseQuietly(fault == StringId::InvalidValueName ? StringId::InvalidValue : fault);
  } else if (defaults_.Lists(value, model_.IsCaseSensitive())) {
    RefuseQuietly(Format(StringId::DefaultValueExists, value));
  } else {
    defaults_.Append(value);
  }
}

void AttributeDlg::DeleteValue(ValueEntry& entry, bool applies) {
  if (!applies) return platform::Beep();
  if (const int row = entry.list.ListGetSelIndex(); row != kNoRow) entry.list.ListDelete(row);
}

bool AttributeDlg::Validate() {
  if (!ValidateAll()) return false;
  FillCopy();
  if (!CheckName() || !CheckTitle()) return false;
  if (const StringId fault = FaultOfAllowables(Type(), copy_->AllowableValues());
      fault != StringId::None) {
    return RefuseQuietly(fault);
  }
  if (!HasDefaultValues(DefaultKind())) return true;
  return HasDefaultList() ? CheckDefaultList() : CheckSingleDefault();
}

void AttributeDlg::FillCopy() {
  copy_->SetName(EditedText(name_, copy_->Name()));
  copy_->SetTitle(EditedText(title_, copy_->Title()));
  copy_->SetDeclaredType(Type());
  copy_->SetDefaultType(DefaultKind());
  copy_->SetAllowableValues(HasAllowableValues(Type()) ? allowables_.list.ListGetAll()
                                                       : StringList());
  StringList defaults;
  if (HasDefaultList()) {
    defaults = defaults_.list.ListGetAll();
  } else if (HasDefaultValues(DefaultKind())) {
    const StringList& stored = copy_->DefaultValues();
    defaults = {EditedText(defaults_.text, stored.empty() ? String() : stored.front())};
  }
  copy_->SetDefaultValues(std::move(defaults));
}

bool AttributeDlg::CheckName() {
  const String& name = copy_->Name();
  if (source_ && name == source_->Name()) return true;
  if (!IsSgmlName(name)) return RefuseQuietly(StringId::InvalidAttributeName, nameField_);
  const bool caseSensitive = model_.IsCaseSensitive();
  const bool isFree = source_ ? model_.CanRenameAttribute(*source_, name, caseSensitive)
                              : list_.IsNameFree(name, nullptr, caseSensitive);
  return isFree || RefuseQuietly(Format(StringId::AttributeNameExists, name), nameField_);
}

bool AttributeDlg::CheckTitle() {
  if (copy_->Title().IsEmpty()) {
    copy_->SetTitle(copy_->Name());
    title_.Set(copy_->Name());
  }
  const Attribute* holder = model_.FindAttributeByTitle(copy_->Title());
  const bool isFree = source_ ? !holder || holder == source_ : model_.CanRegisterAttribute(*copy_);
  return isFree ||
         RefuseQuietly(Format(StringId::AttributeTitleExists, copy_->Title()), titleField_);
}

bool AttributeDlg::CheckSingleDefault() {
  const StringId fault = FaultOfSingleDefault(
      Type(), copy_->AllowableValues(), copy_->DefaultValues().front(), model_.IsCaseSensitive());
  return fault == StringId::None || RefuseQuietly(fault);
}

bool AttributeDlg::CheckDefaultList() {
  if (copy_->DefaultValues().empty()) return RefuseQuietly(StringId::DefaultValueRequired);
  bool valid = true;
  for (int row = 0; row < defaults_.list.ListCount(); ++row) {
    const StringId fault = FaultOfValue(Type(), defaults_.list.ListGetElt(row));
    if (fault == StringId::None) continue;
    defaults_.list.ListSetSel(row);
    valid = RefuseQuietly(fault);
  }
  return valid;
}

void AttributeDlg::End(EndCode code) {
  if (code != EndCode::Ok) return;
  resultName_ = copy_->Name();
  if (source_) {
    model_.ReplaceAttribute(*source_, *copy_, list_, /*checkOnly=*/false);
  } else {
    model_.AddAttributeToAttList(std::move(copy_), list_);
  }
}

}  // namespace varnolt

#include "dialogs/attributes/att_list_dlg.h"

#include <algorithm>

#include "dialogs/attributes/attribute_dlg.h"
#include "dialogs/attributes/browse_attributes_dlg.h"
#include "dialogs/attributes/group_dlg.h"
#include "dialogs/common/modified_mark.h"
#include "dialogs/common/refusal.h"
#include "dialogs/common/summary_dlg.h"
#include "model/foundation/format.h"
#include "resources/dialogs/common.h"

namespace varnolt {

using namespace att_list_item;

AttListDlg::AttListDlg(const AttListOwner& owner)
    : DataDlgWin(DialogId::EditAttList), owner_(owner), model_(owner.GetModel()) {}

void AttListDlg::Init() {
  SetTitle(owner_.Caption(GetTitle()));
  if (owner_.IsDataType()) Item(kMembersLabel).SetTitle(ResourceText(StringId::DataTypesInGroup));
  ShowList(owner_.EnsureList());
}

void AttListDlg::ShowList(AttList& list) {
  list_ = &list;
  title_.Set(list.Title());
  for (const int id : {kTitle, kNew, kAdd, kRemove}) Item(id).Enable(!list.IsReadOnly());
  FillMembers();
  Refill(attributes_.ListGetFirstSel());
}

void AttListDlg::FillMembers() {
  const SuspendedList suspended(members_);
  members_.ListClear();
  for (const AttListUser* member : list_->Objects()) {
    if (member->Name().Equals(owner_.Name(), model_.IsCaseSensitive())) continue;
    InsertSortedListItem(members_, member->Name());
  }
  ownRow_ = InsertSortedListItem(members_, owner_.Name());
  members_.ListSetSel(ownRow_);
}

void AttListDlg::Refill(std::string_view attributeToSelect) {
  const SuspendedList suspended(attributes_);
  attributes_.ListClear();
  for (const Attribute* attribute : list_->Attributes()) {
    InsertSortedListItem(attributes_, attribute->Name());
  }
  const StringList names = attributes_.ListGetAll();
  if (const auto row = std::ranges::find(names, String(attributeToSelect)); row != names.end()) {
    attributes_.ListSetSel(static_cast<int>(row - names.begin()));
  }
  UpdateButtons();
}

void AttListDlg::UpdateButtons() {
  Item(kGroup).Enable(!owner_.IsReadOnly() && !IsShared() && !HasAttributes());
  Item(kUngroup).Enable(!owner_.IsReadOnly() && IsShared() && HasAttributes());
  ShowEditOrRead();
}

void AttListDlg::ShowEditOrRead() {
  const Attribute* selected = SelectedAttribute();
  const bool readOnly = list_->IsReadOnly() || (selected && selected->IsReadOnly());
  Item(readOnly ? kEdit : kRead).Hide();
  Item(readOnly ? kRead : kEdit).Show();
}

const Attribute* AttListDlg::SelectedAttribute() const {
  if (attributes_.ListGetSelIndex() == kNoRow) return nullptr;
  return list_->FindAttribute(attributes_.ListGetFirstSel(), /*caseSensitive=*/true);
}

void AttListDlg::Command(int id) {
  switch (id) {
    case kNew: OpenAttribute({}); break;
    case kRead:
    case kEdit: OpenSelectedAttribute(); break;
    case kAdd: AddAttribute(); break;
    case kRemove: RemoveAttribute(); break;
    case kGroup: Group(); break;
    case kUngroup: Ungroup(); break;
    case common_item::kSummary: EditSummary(model_, *list_, StringId::AttListSummary); break;
    case kMembers: members_.ListSetSel(ownRow_); break;
    case kAttributes: ShowEditOrRead(); break;
    default: break;
  }
}

void AttListDlg::DoubleClick(int id) {
  if (id == kMembers) {
    members_.ListSetSel(ownRow_);
  } else if (SelectedAttribute()) {
    OpenSelectedAttribute();
  }
}

void AttListDlg::OpenAttribute(String name) {
  if (RunDialog<AttributeDlg>(model_, *list_, name) == EndCode::Ok) Refill(name);
}

void AttListDlg::OpenSelectedAttribute() {
  if (const Attribute* selected = SelectedAttribute()) {
    OpenAttribute(selected->Name());
  } else {
    RefuseQuietly(StringId::SelectAnAttribute);
  }
}

void AttListDlg::AddAttribute() {
  Attribute* attribute = BrowseAttributes(model_);
  if (!attribute) return;
  if (list_->AddAttribute(*attribute, model_.IsCaseSensitive())) {
    MarkModified(model_);
    Refill(attribute->Name());
  } else {
    RefuseQuietly(Format(StringId::AttributeNameExists, attribute->Name()));
  }
}

void AttListDlg::RemoveAttribute() {
  const Attribute* selected = SelectedAttribute();
  if (!selected) return;
  model_.RemoveAttributeFromAttList(selected->Name(), *list_);
  Refill({});
}

void AttListDlg::Group() {
  ShowList(ChooseGroup(owner_, *list_));
  // Joining can be taken back even when the group has no attributes yet.
  Item(kUngroup).Enable(IsShared());
}

void AttListDlg::Ungroup() {
  if (AttList* own = owner_.SplitFrom(*list_)) {
    ShowList(*own);
  } else {
    RefuseQuietly(StringId::ErrorDeletingElement);
  }
}

bool AttListDlg::Validate() {
  if (!ValidateAll()) return false;
  const String title = NewTitle();
  if (list_->IsReadOnly() || title == list_->Title()) return true;
  return model_.RetitleAttList(*list_, title, /*checkOnly=*/true) ||
         RefuseQuietly(Format(StringId::AttListTitleExists, title), titleField_);
}

void AttListDlg::End(EndCode code) {
  if (code == EndCode::Ok && HasAttributes()) {
    const String title = NewTitle();
    if (title != list_->Title()) model_.RetitleAttList(*list_, title, /*checkOnly=*/false);
  } else if (!IsShared() && !HasAttributes()) {
    owner_.DeleteList(*list_);
  }
  list_ = nullptr;
  ShowModifiedMark(model_);
}

}  // namespace varnolt

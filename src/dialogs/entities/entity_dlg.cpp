#include "dialogs/entities/entity_dlg.h"

#include "dialogs/common/modified_mark.h"
#include "dialogs/common/refusal.h"
#include "dialogs/common/summary_dlg.h"
#include "model/foundation/valid_name.h"
#include "resources/dialogs/common.h"

namespace varnolt {

EntityDlg::EntityDlg(DialogId id, Model& model, Entity& entity, StringId summaryCaption)
    : DataDlgWin(id), model_(model), entity_(entity), summaryCaption_(summaryCaption) {}

void EntityDlg::Init() {
  name_.Set(entity_.Name());
  title_.Set(entity_.Title());
  identifiers_.Load(entity_);
}

void EntityDlg::Command(int id) {
  if (id != common_item::kSummary) return;
  if (model_.Entities().Contains(&entity_)) {
    EditSummary(model_, entity_, summaryCaption_);
  } else {
    EditSummaryOfCopy(entity_, summaryCaption_);
  }
}

bool EntityDlg::IsAllowedName(std::string_view name) const { return IsValidName(name); }

bool EntityDlg::Validate() {
  const String name = NewName();
  if (!IsAllowedName(name)) return Refuse(StringId::InvalidName, nameField_);
  if (title_.Text().IsEmpty()) title_.Set(name);
  const String title = NewTitle();
  for (const Entity* other : model_.Entities()) {
    if (other == &entity_) continue;
    if (other->Name().Equals(name, model_.IsCaseSensitive())) {
      return Refuse(StringId::DuplicateName, nameField_);
    }
    if (SameTitle(other->Title(), title)) return Refuse(StringId::DuplicateTitle, titleField_);
  }
  return true;
}

void EntityDlg::End(EndCode code) {
  if (code != EndCode::Ok) return;
  entity_.SetName(NewName());
  entity_.SetTitle(NewTitle());
  StoreDetails();
  MarkModified(model_);
}

}  // namespace varnolt

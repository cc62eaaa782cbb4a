#include "dialogs/entities/entity_list_dlg.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "dialogs/common/modified_mark.h"
#include "dialogs/common/refusal.h"
#include "resources/dialogs/common.h"
#include "resources/dialogs/entities.h"

namespace varnolt {

using namespace entity_list_item;
using common_item::kDatabase;

EntityListDlg::EntityListDlg(DialogId id, Model& model, const Database* database)
    : DataDlgWin(id),
      model_(model),
      database_(database),
      declarations_(*this, kNames, kTitles, kScrollBar) {}

void EntityListDlg::Init() {
  declarations_.Clear();
  for (Entity* entity : model_.Entities()) {
    if (Lists(*entity)) Add(*entity);
  }
  UpdateButtons();
}

void EntityListDlg::FieldChanged(int /*id*/) { UpdateButtons(); }

void EntityListDlg::Command(int id) {
  switch (id) {
    case kNew: CreateNew(); break;
    case kEdit: EditSelected(); break;
    case kDelete: DeleteSelected(); break;
    case kDatabase:
      if (Entity* taken = TakeFrom(database_)) AddAndSelect(*taken);
      break;
    default: break;
  }
  UpdateButtons();
}

void EntityListDlg::DoubleClick(int id) {
  if (declarations_.HasControl(id)) Command(kEdit);
}

void EntityListDlg::End(EndCode /*code*/) { ShowModifiedMark(model_); }

void EntityListDlg::UpdateButtons() {
  const Entity* selected = declarations_.Selected();
  const bool changeable = selected && !selected->IsReadOnly();
  Item(kEdit).Enable(changeable);
  Item(kDelete).Enable(changeable);
  Item(kDatabase).Enable(database_ != nullptr);
}

int EntityListDlg::Add(Entity& entity) {
  const PtrList<Entity>& listed = declarations_.Entries();
  const auto place = std::ranges::partition_point(
      listed, [&](const Entity* other) { return !GoesBefore(entity.Name(), other->Name()); });
  const int row = static_cast<int>(place - listed.begin());
  declarations_.Insert(
      row, entity,
      entity.IsReadOnly() ? LoadResourceString(StringId::ReadOnlyDeclarationSuffix) : String());
  return row;
}

Entity* EntityListDlg::SelectedUnlessReadOnly(StringId refusal) const {
  Entity* selected = declarations_.Selected();
  if (!selected || !selected->IsReadOnly()) return selected;
  Refuse(refusal);
  return nullptr;
}

// The entity joins the model only on OK, so that Cancel leaves no trace.
void EntityListDlg::CreateNew() {
  auto entity = std::make_unique<Entity>(String());
  Prepare(*entity);
  if (RunEditor(*entity) == EndCode::Ok) AddAndSelect(*model_.AddEntity(std::move(entity)));
}

void EntityListDlg::EditSelected() {
  Entity* entity = SelectedUnlessReadOnly(StringId::ReadOnlyCannotEdit);
  if (!entity || RunEditor(*entity) != EndCode::Ok) return;
  AddAndSelect(declarations_.Remove(declarations_.Selection()));
  OnEdited(*entity);
}

void EntityListDlg::DeleteSelected() {
  Entity* entity = SelectedUnlessReadOnly(StringId::ReadOnlyCannotDelete);
  if (!entity) return;
  OnDeleting(*entity);
  model_.RemoveEntity(declarations_.Remove(declarations_.Selection()));
}

}  // namespace varnolt

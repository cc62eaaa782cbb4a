#include "dialogs/entities/edit_insertions_dlg.h"

#include "dialogs/database/db_browse_dlg.h"
#include "dialogs/entities/insertion_dlg.h"
#include "resources/dialogs/entities.h"

namespace varnolt {

using namespace insertion_order_item;

EditInsertionsDlg::EditInsertionsDlg(Model& model, const Database* database)
    : EntityListDlg(DialogId::EditInsertions, model, database),
      order_(*this, kOrderNames, kOrderTitles, kOrderScrollBar, SpareRow::AfterLast) {}

void EditInsertionsDlg::Init() {
  order_.Clear();
  for (Entity* insertion : GetModel().Insertions()) order_.Insert(order_.Count(), *insertion);
  EntityListDlg::Init();
}

void EditInsertionsDlg::Command(int id) {
  if (id == kAdd && Declarations().Selected()) {
    order_.Insert(order_.Selection(), *Declarations().Selected());
  } else if (id == kRemove && order_.Selected()) {
    Declarations().Select(&order_.Remove(order_.Selection()));
  }
  EntityListDlg::Command(id);
}

void EditInsertionsDlg::End(EndCode code) {
  StoreOrder();
  EntityListDlg::End(code);
}

void EditInsertionsDlg::StoreOrder() {
  Model& model = GetModel();
  if (order_.Entries() == model.Insertions()) return;
  while (!model.Insertions().IsEmpty()) model.RemoveInsertion(model.Insertions().size() - 1);
  for (Entity* insertion : order_.Entries()) model.AddInsertion(*insertion);
}

// Capitals come first here, unlike among the substitutions.
bool EditInsertionsDlg::GoesBefore(const String& added, const String& listed) const {
  return added < listed;
}

EndCode EditInsertionsDlg::RunEditor(Entity& entity) {
  return RunDialog<InsertionDlg>(GetModel(), entity);
}

Entity* EditInsertionsDlg::TakeFrom(const Database* database) {
  return TakeInsertionFromDatabase(GetModel(), database);
}

void EditInsertionsDlg::OnEdited(Entity& entity) {
  const int selection = order_.Selection();
  for (int row = 0; row < order_.Count(); ++row) {
    if (order_.Entries()[row] == &entity) order_.Insert(row, order_.Remove(row));
  }
  order_.SelectRow(selection);
}

void EditInsertionsDlg::OnDeleting(const Entity& entity) {
  while (const auto row = order_.Entries().Find(&entity)) order_.Remove(static_cast<int>(*row));
}

void EditInsertionsDlg::UpdateButtons() {
  EntityListDlg::UpdateButtons();
  Item(kAdd).Enable(Declarations().Selected() != nullptr);
  Item(kRemove).Enable(order_.Selected() != nullptr);
}

}  // namespace varnolt

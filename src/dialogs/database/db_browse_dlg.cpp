/*
 * Lets the user pick a database declaration and fetches it into the model. A Take function calls
 * PickTitle, which runs the dialog for one kind and gets the title through a reference that
 * Validate fills. The fetch then goes by that title; after a cancel nothing is fetched and the
 * result is null.
 */
#include "dialogs/database/db_browse_dlg.h"

#include <optional>

#include "resources/dialogs/database.h"

namespace varnolt {
namespace {

using namespace db_browse_item;

StringId CaptionOf(DeclarationKind kind) {
  switch (kind) {
    case DeclarationKind::Insertions: return StringId::Insertions;
    case DeclarationKind::Substitutions: return StringId::Substitutions;
    case DeclarationKind::DataTypes: return StringId::DataTypes;
  }
  return StringId::None;
}

std::optional<String> PickTitle(const Model& model, const Database* database,
                                DeclarationKind kind) {
  String title;
  if (RunDialog<DbBrowseDlg>(model, database, kind, title) != EndCode::Ok) return std::nullopt;
  return title;
}

}  // namespace

DbBrowseDlg::DbBrowseDlg(const Model& model, const Database* database, DeclarationKind kind,
                         String& pickedTitle)
    : DataDlgWin(DialogId::DbBrowse),
      model_(model),
      database_(database),
      kind_(kind),
      pickedTitle_(pickedTitle),
      pane_(*this, kNames, kTitles, kScrollBar) {}

void DbBrowseDlg::Init() {
  pane_.Clear();
  SetTitle(GetTitle() + LoadResourceString(CaptionOf(kind_)));
  platform::ShowWaitCursor();
  // The list stays empty here, so Validate finds no title, OK is refused, and the Take functions
  // do not reach their use of the null pointer.
  if (!database_) return;
  for (const Database::Entry& entry : database_->Declarations(kind_)) {
    if (!ModelHas(entry)) pane_.Insert(pane_.SortedRow(entry.name), entry.name, entry.title);
  }
}

bool DbBrowseDlg::ModelHas(const Database::Entry& entry) const {
  if (kind_ == DeclarationKind::DataTypes) {
    // A match on either the title or the name is enough to keep the entry off the list.
    return model_.FindDataTypeByTitle(entry.title) || model_.FindDataType(entry.name);
  }
  const bool parameter = kind_ == DeclarationKind::Insertions;
  // The name is looked up among entities of the same sort only, the title without regard to sort:
  // a substitution named "x" does not hide an insertion "x" that has a title of its own.
  return model_.FindEntityByTitle(entry.title) || model_.FindEntity(entry.name, parameter);
}

bool DbBrowseDlg::Validate() {
  pickedTitle_ = pane_.SelectedTitle();
  // An entry with an empty title is refused just as no selection is, since the fetch needs a
  // title.
  return !pickedTitle_.IsEmpty();
}

Entity* TakeInsertionFromDatabase(Model& model, const Database* database) {
  const auto title = PickTitle(model, database, DeclarationKind::Insertions);
  return title ? database->FetchInsertion(*title, model) : nullptr;
}

Entity* TakeSubstitutionFromDatabase(Model& model, const Database* database) {
  const auto title = PickTitle(model, database, DeclarationKind::Substitutions);
  return title ? database->FetchSubstitution(*title, model) : nullptr;
}

DataType* TakeDataTypeFromDatabase(Model& model, const Database* database) {
  const auto title = PickTitle(model, database, DeclarationKind::DataTypes);
  return title ? database->FetchDataType(*title, model) : nullptr;
}

}  // namespace varnolt

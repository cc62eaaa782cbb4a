#include "dialogs/entities/edit_substitutions_dlg.h"

#include "dialogs/database/db_browse_dlg.h"
#include "dialogs/entities/substitution_dlg.h"

namespace varnolt {

EditSubstitutionsDlg::EditSubstitutionsDlg(Model& model, const Database* database)
    : EntityListDlg(DialogId::EditSubstitutions, model, database) {}

bool EditSubstitutionsDlg::GoesBefore(const String& added, const String& listed) const {
  return CompareText(added, listed, false) <= 0;
}

EndCode EditSubstitutionsDlg::RunEditor(Entity& entity) {
  return RunDialog<SubstitutionDlg>(GetModel(), entity);
}

Entity* EditSubstitutionsDlg::TakeFrom(const Database* database) {
  return TakeSubstitutionFromDatabase(GetModel(), database);
}

}  // namespace varnolt

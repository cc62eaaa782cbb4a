/*
 * Implements the dialogs that the tree views ask for. Each method runs one modal question or
 * editor through RunDialog and reduces its end code to what the caller needs, mostly whether it
 * was Ok. The application object supplies the database and the file saving, so the dialogs
 * themselves receive them as arguments.
 */
#include "dialogs/program_dialogs.h"

#include "dialogs/elements/choose_element_dlg.h"
#include "dialogs/elements/choose_for_selection.h"
#include "dialogs/elements/choose_terminal_dlg.h"
#include "dialogs/elements/delete_object_dlg.h"
#include "dialogs/elements/edit_element_dlg.h"
#include "dialogs/entities/edit_insertions_dlg.h"
#include "dialogs/entities/edit_substitutions_dlg.h"
#include "dialogs/find/find_replace_dlg.h"
#include "dialogs/model/save_changes_dlg.h"
#include "views/app_services.h"

namespace varnolt {

bool ProgramDialogs::SaveChanges(Model& model) {
  // The database pointer may be null; SaveChangesDlg then disables that choice.
  const SaveDestinations destinations{
      .saveToFile = [](Model& changed) { return TheApp().SaveModelToFile(changed); },
      .database = TheApp().Database()};
  // No counts as true as well: the changes are to be discarded, and the caller may go on. Only
  // Cancel holds it back.
  return RunDialog<SaveChangesDlg>(model, destinations) != EndCode::Cancel;
}

void ProgramDialogs::ChooseForSelection(ModelNode& node, ViewPort& view) {
  // The qualification is needed, because the plain name would find this member function instead of
  // the free one.
  varnolt::ChooseForSelection(view.Model(), node);
}

bool ProgramDialogs::ChooseElement(ViewPort& view, ModelNode& node) {
  return RunDialog<ChooseElementDlg>(view.Model(), node) == EndCode::Ok;
}

std::optional<NodeKind> ProgramDialogs::ChooseTerminal() {
  // A temporary node for the dialog to work on. Only its kind is handed back, so no node of a
  // model is involved.
  ModelNode terminal(NodeKind::PCData);
  if (RunDialog<ChooseTerminalDlg>(terminal) != EndCode::Ok) return std::nullopt;
  return terminal.Kind();
}

bool ProgramDialogs::EditElement(ViewPort& view, ElementNode& definition) {
  return RunDialog<EditElementDlg>(view.Model(), definition, NameField::Editable) == EndCode::Ok;
}

bool ProgramDialogs::ConfirmDelete(const DeleteQuestion& question) {
  return RunDialog<DeleteObjectDlg>(question) == EndCode::Ok;
}

void ProgramDialogs::FindReplace(ViewPort& view) { RunDialog<FindReplaceDlg>(view); }

void ProgramDialogs::EditSubstitutions(Model& model) {
  RunDialog<EditSubstitutionsDlg>(model, TheApp().Database());
}

void ProgramDialogs::EditInsertions(Model& model) {
  RunDialog<EditInsertionsDlg>(model, TheApp().Database());
}

}  // namespace varnolt

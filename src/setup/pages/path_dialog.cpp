/*
 * Lets the user name a directory and keeps the page open until the entry passes each check or the
 * user leaves. OnOK runs CheckPath, whose Cancel means another try and not the end of the page; Ok
 * and Exit end it.
 */
#include "setup/pages/path_dialog.h"

#include "platform/gui/window.h"
#include "setup/base/paths.h"

namespace vtdsetup {

PathDialog::PathDialog(PageId page, PageId help, const VarTable* variables,
                       std::string_view initialPath, bool mayCreate)
    : SetupDialog(page, help, variables),
      path_(variables ? ExpandVariables(variables, initialPath) : initialPath),
      mayCreate_(mayCreate) {}

void PathDialog::OnOK() {
  const Result result = CheckPath();
  if (result != Result::Cancel) return EndWith(result);
  platform::SetFrontWindow(Item(control::kPath));
}

Result PathDialog::CheckPath() {
  const std::string typed = platform::GetTitle(Item(control::kPath));
  // An empty field would stand for the current folder, which the user has not seen.
  const std::optional<std::string> full = typed.empty() ? std::nullopt : QualifyPath(typed);
  if (!full) return Refuse(PageId::InvalidPath);
  // Stored before the remaining checks, so after any other end than Ok GetPath may hold a refused
  // path.
  path_ = *full;
  if (!DriveExists(path_)) return Refuse(PageId::NoSuchDrive);
  if (!IsDirectory(path_)) {
    if (const Result result = CheckMissingDirectory(); result != Result::Ok) return result;
  }
  return CanWriteTo(path_) ? Result::Ok : Refuse(PageId::NotWritable);
}

Result PathDialog::CheckMissingDirectory() const {
  if (!mayCreate_) return Refuse(PageId::NoSuchDirectory);
  const Result answer = RunPage(PageId::AskToCreate, GetVars());
  if (answer != Result::Ok) return answer;
  return CanCreatePath(path_) != 0 ? Result::Ok : Refuse(PageId::CannotCreate);
}

// Ok and Cancel on the message both lead back to the field; only Exit ends the page.
Result PathDialog::Refuse(PageId reason) const {
  return RunPage(reason, GetVars()) == Result::Exit ? Result::Exit : Result::Cancel;
}

}  // namespace vtdsetup

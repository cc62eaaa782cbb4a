/*
 * Runs a page modally and hands back how it ended. Run waits inside Open until the page closes, as
 * a rule through EndWith; result_ starts as Exit, which remains when the page was missing or
 * closed without EndWith.
 */
#include "setup/pages/setup_dialog.h"

#include <utility>

#include "platform/gui/window.h"

namespace vtdsetup {

SetupDialog::SetupDialog(PageId page, PageId help, const VarTable* variables)
    : Page(help, variables), template_(PageTemplate(page)) {}

SetupDialog::SetupDialog(platform::DialogTemplate page, PageId help, const VarTable* variables)
    : Page(help, variables), template_(std::move(page)) {}

Result SetupDialog::Run() {
  if (template_) Open(*template_, platform::Modality::Modal);
  return result_;
}

void SetupDialog::EndWith(Result result) {
  // Set before the window closes, since that lets Run return.
  result_ = result;
  OnEnd(result);
  platform::CloseWindow(GetWindow());
}

void SetupDialog::OnOK() {
  if (Validate()) EndWith(Result::Ok);
}

void SetupDialog::OnCommand(int id) {
  if (id == control::kOk) return OnOK();
  Page::OnCommand(id);
}

Result RunPage(PageId page, const VarTable* variables) {
  return SetupDialog(page, PageId::None, variables).Run();
}

}  // namespace vtdsetup

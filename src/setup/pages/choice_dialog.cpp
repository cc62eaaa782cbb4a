/*
 * Keeps one number and the radio buttons of a page in step: opening the page and pressing a button
 * both go through Select.
 */
#include "setup/pages/choice_dialog.h"

#include <utility>

#include "platform/gui/control.h"

namespace vtdsetup {

ChoiceDialog::ChoiceDialog(platform::DialogTemplate page, PageId help, const VarTable* variables,
                           int choice)
    : SetupDialog(std::move(page), help, variables), choice_(choice) {}

void ChoiceDialog::Select(int choice) {
  choice_ = choice;
  for (int i = 0; i < kChoiceCount; ++i) {
    platform::SetChecked(Item(control::kFirstChoice + i), i == choice);
  }
}

void ChoiceDialog::OnCommand(int id) {
  // With kFirstChoice at 100, ids 100 to 109 become 0 to 9; others go to the base class.
  const int choice = id - control::kFirstChoice;
  if (choice >= 0 && choice < kChoiceCount) return Select(choice);
  SetupDialog::OnCommand(id);
}

}  // namespace vtdsetup

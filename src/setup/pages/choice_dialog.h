#pragma once

#include "setup/pages/setup_dialog.h"

namespace vtdsetup {

// A page with up to ten radio buttons, numbered from control::kFirstChoice.
class ChoiceDialog : public SetupDialog {
 public:
  static constexpr int kChoiceCount = 10;

  ChoiceDialog(platform::DialogTemplate page, PageId help, const VarTable* variables, int choice);

  int GetChoice() const { return choice_; }
  void Select(int choice);

 private:
  void InitControls() override { Select(choice_); }
  void OnCommand(int id) override;

  int choice_;
};

}  // namespace vtdsetup

#pragma once

#include "dialogs/elements/kind_radios.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"

namespace varnolt {

// Changes a terminal to another of the types that its place allows.
class ChangeTerminalDlg : public DataDlgWin {
 public:
  ChangeTerminalDlg(Model& model, ModelNode& terminal);

  // Whether any type but its own would fit.
  static bool HasAlternative(ModelNode& terminal);

 private:
  void Init() override;
  void End(EndCode code) override;

  Model& model_;
  ModelNode& terminal_;
  KindRadios type_{Values(), kTerminalButtons, terminal_.Kind()};
};

}  // namespace varnolt

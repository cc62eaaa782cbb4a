#pragma once

#include "dialogs/elements/kind_radios.h"
#include "framework/data_dlg_win.h"

namespace varnolt {

// Asks for a type of terminal, and gives it to a node that is in no model.
class ChooseTerminalDlg : public DataDlgWin {
 public:
  explicit ChooseTerminalDlg(ModelNode& node) : DataDlgWin(DialogId::ChooseTerminal), node_(node) {}

 private:
  bool Validate() override { return type_.HasChoice(); }
  void End(EndCode code) override {
    if (code == EndCode::Ok) node_.SetKind(type_.Chosen());
  }

  ModelNode& node_;
  KindRadios type_{Values(), kTerminalButtons, node_.Kind()};
};

}  // namespace varnolt

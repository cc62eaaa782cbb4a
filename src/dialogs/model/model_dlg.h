#pragma once

#include "dialogs/elements/names.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"
#include "resources/dialogs/model.h"

namespace varnolt {

// Sets a model's title and its root element, beyond the reach of Undo. The caller tells the views
// of the new root.
class ModelDlg : public DataDlgWin {
 public:
  explicit ModelDlg(Model& model) : DataDlgWin(DialogId::Model), model_(model) {}

 private:
  void Command(int id) override;
  bool Validate() override;

  void BrowseForRoot();

  Model& model_;
  String offeredRoot_ = model_.GetRootName();  // whole, where the field may cut it

  StringValue root_{Values(), kLongestName, offeredRoot_};
  StringValue title_{Values(), kLongestName, model_.Name()};
  TextBinding rootField_{root_, model_item::kRoot};
  TextBinding titleField_{title_, model_item::kTitle};
};

}  // namespace varnolt

#pragma once

#include "dialogs/elements/kind_radios.h"
#include "dialogs/elements/names.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"

namespace varnolt {

// Points a reference at another element or named group, new if need be, and sets its occurrence.
class ChooseElementDlg : public DataDlgWin {
 public:
  // `node` is the reference, or the occurrence indicator over it.
  ChooseElementDlg(Model& model, ModelNode& node);

 private:
  void Init() override;
  void Command(int id) override;
  bool Validate() override;
  void End(EndCode code) override;

  void OfferName(std::string_view name);
  void OfferOnlyOne();
  // Has the user complete a new definition. Cancelling takes it away again.
  bool CreateDefinition();
  String ChosenName() const { return FullName(category_, EditedText(name_, offeredName_)); }

  Model& model_;
  ModelNode& node_;
  ModelNode& reference_;
  NodeCategory category_;
  String offeredName_;  // whole, where the field may cut it

  StringValue name_{Values(), kLongestName};
  TextBinding nameField_{name_, element_item::kName};
  KindRadios occurrence_{Values(), kOccurrenceButtons, OccurrenceOf(node_)};
};

}  // namespace varnolt

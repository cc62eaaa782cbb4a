#pragma once

#include "dialogs/elements/kind_radios.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"

namespace varnolt {

// Sets the type and the occurrence of a connector.
class ChooseConnectorDlg : public DataDlgWin {
 public:
  // `node` is the connector, or the occurrence indicator over it.
  ChooseConnectorDlg(Model& model, ModelNode& node);

 private:
  void End(EndCode code) override;

  Model& model_;
  ModelNode& node_;
  ModelNode& connector_;
  KindRadios occurrence_{Values(), kOccurrenceButtons, OccurrenceOf(node_)};
  KindRadios type_{Values(), kConnectorButtons, connector_.Kind()};
};

}  // namespace varnolt

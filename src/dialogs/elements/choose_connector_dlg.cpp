/*
 * On OK, sets the occurrence through node_ and the kind on the connector that SkipOccurrence found
 * at construction.
 */
#include "dialogs/elements/choose_connector_dlg.h"

namespace varnolt {

ChooseConnectorDlg::ChooseConnectorDlg(Model& model, ModelNode& node)
    : DataDlgWin(DialogId::ChooseConnector),
      model_(model),
      node_(node),
      connector_(SkipOccurrence(node)) {}

void ChooseConnectorDlg::End(EndCode code) {
  if (code != EndCode::Ok) return;
  model_.SetOccurrence(&node_, occurrence_.Chosen());
  model_.ChangeNodeKind(&connector_, type_.Chosen());
}

}  // namespace varnolt

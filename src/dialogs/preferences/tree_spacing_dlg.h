#pragma once

#include "framework/data_dlg_win.h"
#include "resources/dialogs/preferences.h"
#include "views/layout/tree_style.h"

namespace varnolt {

// Sets the sizes and gaps of all trees, and writes them to the profile if preferences are saved.
// The caller has the views laid out again.
class TreeSpacingDlg : public DataDlgWin {
 public:
  TreeSpacingDlg() : DataDlgWin(DialogId::TreeSpacing) {}

 private:
  void End(EndCode code) override;

  IntValue nodeHeight_{Values(), 100, 200, GetTreeSpacing(TreeSpacing::NodeHeight)};
  IntValue connectorSize_{Values(), 50, 300, GetTreeSpacing(TreeSpacing::ConnectorSize)};
  IntValue horizontal_{Values(), 0, 500, GetTreeSpacingPoint().H()};
  IntValue vertical_{Values(), 0, 500, GetTreeSpacingPoint().V()};
  NumberBinding nodeHeightField_{nodeHeight_, spacing_item::kNodeHeight};
  NumberBinding connectorSizeField_{connectorSize_, spacing_item::kConnectorSize};
  NumberBinding horizontalField_{horizontal_, spacing_item::kHorizontal};
  NumberBinding verticalField_{vertical_, spacing_item::kVertical};
};

}  // namespace varnolt

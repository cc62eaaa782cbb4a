/*
 * Applies the four spacing values to all trees on OK, and writes them to the ini file as one
 * comma-separated entry if preferences are saved.
 */
#include "dialogs/preferences/tree_spacing_dlg.h"

#include "framework/ini_file.h"
#include "model/foundation/format.h"
#include "views/prefs.h"

namespace varnolt {

void TreeSpacingDlg::End(EndCode code) {
  if (code != EndCode::Ok) return;
  SetTreeSpacing(nodeHeight_.Value(), TreeSpacing::NodeHeight);
  SetTreeSpacing(connectorSize_.Value(), TreeSpacing::ConnectorSize);
  SetTreeSpacingPoint({horizontal_.Value(), vertical_.Value()});
  // Asks the stored preferences, not the copy that an open PrefsDlg is editing.
  if (!ThePrefs.savePreferences) return;

  WriteIniString(ResourceText(StringId::InitValuesSection), ResourceText(StringId::TreeSpacingKey),
                 Format("%d,%d,%d,%d", nodeHeight_.Value(), connectorSize_.Value(),
                        horizontal_.Value(), vertical_.Value()),
                 LocateIniFile());
}

}  // namespace varnolt

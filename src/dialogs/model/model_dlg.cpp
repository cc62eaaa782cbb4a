#include "dialogs/model/model_dlg.h"

#include "dialogs/common/summary_dlg.h"
#include "dialogs/elements/browse_elements_dlg.h"
#include "resources/dialogs/common.h"
#include "views/app_services.h"

namespace varnolt {

void ModelDlg::Command(int id) {
  if (id == common_item::kBrowse) {
    if (const auto name = BrowseElements(model_, NodeCategory::Element)) root_.Set(*name);
  } else if (id == common_item::kSummary) {
    EditSummary(model_);
  }
}

bool ModelDlg::Validate() {
  if (!ValidateAll()) return false;
  if (!model_.SetRoot(root_.Text())) {
    TheApp().SetStatus(StringId::NoSuchElement, true);
    rootField_.SelectAllText();
    return false;
  }
  model_.SetName(title_.Text());
  return true;
}

}  // namespace varnolt

/*
 * Edits a model's root and name. Validate sets the root first, because that can be refused: the
 * name then stays as it was and the rejected text is selected for retyping.
 */
#include "dialogs/model/model_dlg.h"

#include "dialogs/common/refusal.h"
#include "dialogs/common/summary_dlg.h"
#include "dialogs/elements/browse_elements_dlg.h"
#include "resources/dialogs/common.h"

namespace varnolt {

void ModelDlg::Command(int id) {
  if (id == common_item::kBrowse) {
    BrowseForRoot();
  } else if (id == common_item::kSummary) {
    EditSummary(model_);
  }
}

void ModelDlg::BrowseForRoot() {
  if (const std::optional<String> name = BrowseElements(model_, NodeCategory::Element)) {
    // Kept apart from the field, since Validate hands both to EditedText.
    offeredRoot_ = *name;
    root_.Set(*name);
  }
}

bool ModelDlg::Validate() {
  if (!ValidateAll()) return false;
  if (!model_.SetRoot(EditedText(root_, offeredRoot_))) {
    rootField_.SelectAllText();
    return RefuseQuietly(StringId::NoSuchElement);
  }
  model_.SetName(EditedText(title_, model_.Name()));
  return true;
}

}  // namespace varnolt

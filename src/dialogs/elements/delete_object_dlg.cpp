/*
 * Fills the labels with the caller's question and deletes nothing itself: the answer is how the
 * dialog ends.
 */
#include "dialogs/elements/delete_object_dlg.h"

#include <utility>

#include "model/foundation/format.h"
#include "resources/dialogs/elements.h"

namespace varnolt {

DeleteObjectDlg::DeleteObjectDlg(DeleteQuestion question)
    : DataDlgWin(DialogId::DeleteObject), question_(std::move(question)) {}

void DeleteObjectDlg::Init() {
  // Kind "Element" and name "para" give "Element Name :  para".
  Item(delete_item::kName).SetTitle(Format("%s Name :  %s", question_.kind, question_.name));
  Item(delete_item::kTitle).SetTitle(Format("Title :  %s", question_.title));
  Item(delete_item::kMessage).SetTitle(question_.message);
}

}  // namespace varnolt

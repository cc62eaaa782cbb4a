#include "dialogs/entities/substitution_value_dlg.h"

#include "dialogs/common/refusal.h"
#include "resources/dialogs/entities.h"

namespace varnolt {

using substitution_value_item::kValueText;

SubstitutionValueDlg::SubstitutionValueDlg(String& text, bool readOnly)
    : DataDlgWin(DialogId::SubstitutionValue), text_(text), readOnly_(readOnly) {}

void SubstitutionValueDlg::Init() {
  Item(kValueText).SetTitle(text_);
  Item(kValueText).Enable(!readOnly_);
}

void SubstitutionValueDlg::OnControl(int id, const ControlInfo& info) {
  // With all of it selected, the first key would wipe the value.
  if (id == kValueText && info.focusChanged && info.gained) PutCaretAtStart(Item(kValueText));
  DataDlgWin::OnControl(id, info);
}

void SubstitutionValueDlg::End(EndCode code) {
  if (code == EndCode::Ok && !readOnly_) text_ = Item(kValueText).GetTitle();
}

}  // namespace varnolt

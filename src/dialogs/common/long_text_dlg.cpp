#include "dialogs/common/long_text_dlg.h"

#include "dialogs/common/refusal.h"

namespace varnolt {

LongTextDlg::LongTextDlg(DialogId id, ControlId field, bool readOnly)
    : DataDlgWin(id), field_(*this, field), readOnly_(readOnly) {}

void LongTextDlg::Init() {
  field_.SetTitle(StartingText());
  field_.Enable(!readOnly_);
}

void LongTextDlg::OnControl(int id, const ControlInfo& info) {
  // With all of it selected, the first key would wipe the text.
  if (id == field_.Id() && info.focusChanged && info.gained) PutCaretAtStart(field_);
  DataDlgWin::OnControl(id, info);
}

void LongTextDlg::End(EndCode code) {
  if (code == EndCode::Ok && !readOnly_) StoreText(field_.GetTitle());
}

}  // namespace varnolt

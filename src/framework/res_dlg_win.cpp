/*
 * Takes a template dialog from creation to its end code. The create event fills the controls and
 * then shows them; a button, or closing the window, leads to EndDialog, which stores the code that
 * Run returns.
 */
#include "framework/res_dlg_win.h"

namespace varnolt {

EndCode ResDlgWin::Run() {
  // endCode_ is read after the window may have been destroyed, so the object has to last until
  // then.
  const WindowGuard guard(*this);
  CreateFromResource(templateId_, GetModality());
  // No destroy event will come for a dialog that was never made.
  if (IsModal() && !HasHadWindow()) WindowAllocator::Release(*this);
  return endCode_;
}

void ResDlgWin::EndDialog(EndCode code) {
  if (HasEnded()) return;
  const WindowGuard guard(*this);
  // Set before the hooks, End and Close, so that an EndDialog called from one of them returns at
  // once and the first code stands.
  ended_ = true;
  endCode_ = code;
  for (const auto& hook : endHooks_) hook(code);
  End(code);
  Close();
}

void ResDlgWin::OnCreate() {
  for (const auto& hook : initHooks_) hook();
  Init();
  Show();
}

void ResDlgWin::OnControl(int id, const ControlInfo& /*info*/) {
  if (HasEnded()) return;
  if (id == kOkButton) {
    EndIfValid();
  } else if (id == kCancelButton) {
    EndDialog(EndCode::Cancel);
  } else if (id == kNoButton) {
    EndDialog(EndCode::No);
  }
}

void ResDlgWin::EndIfValid() {
  if (!HasEnded() && Validate()) EndDialog(EndCode::Ok);
}

}  // namespace varnolt

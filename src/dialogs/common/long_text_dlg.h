#pragma once

#include "framework/data_dlg_win.h"

namespace varnolt {

// A dialog that is one field of several lines.
class LongTextDlg : public DataDlgWin {
 protected:
  LongTextDlg(DialogId id, ControlId field, bool readOnly);

  virtual String StartingText() const = 0;
  // On OK, unless the dialog is read-only.
  virtual void StoreText(const String& text) = 0;

 private:
  void Init() final;
  void OnControl(int id, const ControlInfo& info) final;
  void End(EndCode code) final;

  Control field_;
  bool readOnly_;
};

}  // namespace varnolt

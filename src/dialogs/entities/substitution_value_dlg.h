#pragma once

#include "framework/data_dlg_win.h"

namespace varnolt {

// Room for a value that is long or has several lines. `text` changes on OK.
class SubstitutionValueDlg : public DataDlgWin {
 public:
  SubstitutionValueDlg(String& text, bool readOnly);

 private:
  void Init() override;
  void OnControl(int id, const ControlInfo& info) override;
  void End(EndCode code) override;

  String& text_;
  bool readOnly_;
};

}  // namespace varnolt

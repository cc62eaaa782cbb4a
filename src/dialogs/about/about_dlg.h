#pragma once

#include "framework/data_dlg_win.h"

namespace varnolt {

// Names the program and its version.
class AboutDlg : public DataDlgWin {
 public:
  AboutDlg() : DataDlgWin(DialogId::About) {}
};

}  // namespace varnolt

#pragma once

#include "framework/res_dlg_win.h"

namespace varnolt {

// Lists the status line's past messages, in the order given.
class MessageHistoryDlg : public ResDlgWin {
 public:
  MessageHistoryDlg(String caption, StringList history);

 private:
  void Init() override;

  String caption_;
  StringList history_;
};

}  // namespace varnolt

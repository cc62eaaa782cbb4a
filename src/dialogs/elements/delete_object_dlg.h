#pragma once

#include "framework/data_dlg_win.h"
#include "views/view_dialogs.h"

namespace varnolt {

// Asks before a definition is deleted together with its copies.
class DeleteObjectDlg : public DataDlgWin {
 public:
  explicit DeleteObjectDlg(DeleteQuestion question);

 private:
  void Init() override;

  DeleteQuestion question_;
};

}  // namespace varnolt

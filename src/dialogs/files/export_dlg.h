#pragma once

#include "dialogs/files/transfer_dlg.h"

namespace varnolt {

// Chooses a file to write, and the form in which to write it. The options change with each click.
class ExportDlg : public TransferDlg {
 public:
  ExportDlg(String& path, FormTexts& texts, bool& firstOption, bool& secondOption);

 private:
  void Init() override;
  void Command(int id) override;
  void Help() override;

  bool& firstOption_;
  bool& secondOption_;
};

}  // namespace varnolt

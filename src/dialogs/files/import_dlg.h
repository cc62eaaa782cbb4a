#pragma once

#include <array>

#include "dialogs/files/transfer_dlg.h"

namespace varnolt {

// Chooses an existing file, and the form in which to read it. The options change on OK; a null one
// is not offered.
class ImportDlg : public TransferDlg {
 public:
  ImportDlg(String& path, FormTexts& texts, bool* firstOption, bool* secondOption);

 private:
  struct Option {
    int checkBox;
    bool* flag;
  };

  void Init() override;
  void Command(int id) override;
  void End(EndCode code) override;
  void Help() override;

  std::array<Option, 2> options_;
};

}  // namespace varnolt

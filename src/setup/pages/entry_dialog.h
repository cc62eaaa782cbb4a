#pragma once

#include <array>
#include <string>

#include "setup/pages/setup_dialog.h"

namespace vtdsetup {

// A page with up to ten edit fields, numbered from control::kFirstEntry.
class EntryDialog : public SetupDialog {
 public:
  static constexpr int kEntryCount = 10;

  using SetupDialog::SetupDialog;

  // Empty until the page has ended with Ok.
  const std::array<std::string, kEntryCount>& GetEntries() const { return entries_; }

 private:
  void OnOK() override;

  std::array<std::string, kEntryCount> entries_;
};

}  // namespace vtdsetup

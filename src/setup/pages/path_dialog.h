#pragma once

#include <string>
#include <string_view>

#include "setup/pages/setup_dialog.h"

namespace vtdsetup {

// Asks for a directory, and ends with Ok only for one that can be written to. A missing directory
// is not made here.
class PathDialog : public SetupDialog {
 public:
  // The references in `initialPath` are expanded. What the user types is taken literally.
  PathDialog(PageId page, PageId help, const VarTable* variables, std::string_view initialPath,
             bool mayCreate);

  // After Ok, the full path.
  const std::string& GetPath() const { return path_; }

 private:
  void InitControls() override { SetItemText(control::kPath, path_); }
  void OnOK() override;
  // These return Cancel to have the user try again.
  Result CheckPath();
  Result CheckMissingDirectory() const;
  Result Refuse(PageId reason) const;

  std::string path_;
  bool mayCreate_;
};

}  // namespace vtdsetup

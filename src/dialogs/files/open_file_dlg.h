#pragma once

#include "dialogs/files/file_dlg.h"
#include "dialogs/files/profile_section.h"

namespace varnolt {

// Chooses a file to open or to save. With an empty `path` it starts where it was last left.
class OpenFileDlg : public FileDlg {
 public:
  OpenFileDlg(String& path, const String& title, FileNeed need);

 private:
  void Init() override;
  void End(EndCode code) override;
  void Help() override;

  ProfileSection section_{StringId::InitValuesSection};
  int helpContext_;
};

}  // namespace varnolt

#pragma once

#include "platform/system/open_file.h"
#include "setup/engine/setup_job.h"

namespace vtdsetup {

// Takes back the COPY and MAKEDIR entries of a script, last first. What cannot be removed stays,
// without a word.
class Uninstaller : private SetupJob {
 public:
  Uninstaller(const InstallScript& script, VarTable* variables, const std::string& destination)
      : SetupJob(script, variables, destination, PageId::Removing) {}

  Result Run();

 private:
  Result RemoveEntry(const FileEntry& entry);
  void RemoveFile(const FileEntry& entry, const std::string& path);
  // Dropping the file afterwards removes it.
  void OverwriteWithZeros(const FileEntry& entry, platform::PendingFile& file);
};

}  // namespace vtdsetup

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "setup/engine/file_transfer.h"
#include "setup/engine/setup_job.h"

namespace vtdsetup {

// One attempt to carry out the enabled entries of a script. A file takes its new contents only once
// they are complete, so a copy that fails or is cancelled leaves it as it was.
class Installer : private SetupJob {
 public:
  Installer(const InstallScript& script, VarTable* variables, const std::string& destination)
      : SetupJob(script, variables, destination, PageId::Copying) {}

  Result Run();

 private:
  // Ok with both files; otherwise Skip, or the user's answer to a failure.
  struct OpenedFiles {
    Result result = Result::Ok;
    std::unique_ptr<SourceFile> source;
    std::optional<platform::PendingFile> destination;
  };

  void StartDisk(int disk);
  Result InstallEntry(const FileEntry& entry);
  // One try each; Retry asks for another.
  Result MakeDirectory(const FileEntry& entry);
  Result InstallFile(const FileEntry& entry);
  OpenedFiles OpenFiles(const FileEntry& entry);
  // Skip for an optional entry; for any other, how the user chose to stop.
  Result Skip(const FileEntry& entry);
  // Returns what went wrong, if anything.
  std::optional<StringId> Copy(const FileEntry& entry, SourceFile& source,
                               platform::PendingFile& destination);

  // These return Retry, or how the user chose to stop.
  Result AskForSource(const FileEntry& entry);
  Result ReportError(StringId error, PageId page = PageId::DestinationError);
  Result AskToRetry(PageId page);

  // For the current entry, to be taken back unless it is installed.
  std::vector<std::string> madeFolders_;
  std::optional<int> currentDisk_;
  // The user has been asked for the current disk already.
  bool prompted_ = true;
};

}  // namespace vtdsetup

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "setup/engine/install_script.h"
#include "setup/pages/progress_dialog.h"

namespace vtdsetup {

// What installing and removing share: where an entry's files lie, and the progress page, which
// shows for as long as the job lives.
class SetupJob {
 protected:
  struct Place {
    std::string path;
    // False on a drive that does not exist, and for a way out of the destination directory.
    bool allowed = true;
  };

  // Sets the destination's variables. Without a table, paths count from the current directory.
  SetupJob(const InstallScript& script, VarTable* variables, const std::string& destination,
           PageId progressPage);
  ~SetupJob() { progress_.Close(); }

  const InstallScript& Script() const { return script_; }
  const VarTable* Variables() const { return variables_; }
  // The entry with the references in its paths replaced. Do this once, before its files are
  // announced: that changes variables to which the paths may refer.
  FileEntry Expanded(FileEntry entry) const;
  // Of an expanded entry, as the disk is now.
  Place SourceOf(const FileEntry& entry) const;
  Place DestinationOf(const FileEntry& entry) const;
  // Those of the entry's file that a setup stopped on the way left.
  void RemoveAbandonedDraftsOf(const FileEntry& entry) const;
  void SetVariable(const std::string& name, std::string_view value);
  Result Ask(PageId page) const;

  Result State() const { return progress_.GetState(); }
  // Names the file in the variable and in the control of the progress page.
  void Announce(const Place& place, const std::string& variable, int control);
  // These let pending events through. The bar starts empty, to be filled by `totalWeight`.
  void StartBar(std::int64_t totalWeight);
  void ShowPartOf(const FileEntry& entry, std::int64_t bytesDone, std::int64_t size);
  void CountAsDone(const FileEntry& entry);
  void ShowFinishedWork() { ShowProgress(done_); }

 private:
  static Place Locate(const std::string& expandedText, const std::string& base);
  bool LeavesDestinationByLink(const std::string& path) const;
  void ShowProgress(std::int64_t done);

  const InstallScript& script_;
  VarTable* variables_;
  std::string sourceBase_;
  std::string destinationBase_;
  ProgressBarDialog progress_;
  std::int64_t done_ = 0;
  std::int64_t total_ = 0;
};

}  // namespace vtdsetup

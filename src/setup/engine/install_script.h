#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "setup/base/result.h"
#include "setup/base/var_table.h"
#include "setup/engine/file_entry.h"

namespace vtdsetup {

// What to install, and from which disks. A script has one command to a line:
//
//   DISK id [label]
//   SECT name
//   COPY destination source size weight [option ...]
//   APPEND destination source size weight [option ...]
//   MAKEDIR directory size weight [option ...]
//
// Every other line is ignored, and so serves as a comment. A word with blanks stands in quotes.
// Paths may hold references, and count from the source or destination directory unless they are
// absolute. Only the entries of the section "[DEFAULT]" are enabled at first.
class InstallScript {
 public:
  static constexpr int kDefaultIndex = 0;

  InstallScript();

  // False only when the file cannot be read.
  bool Load(std::string_view path);

  // Names and ids are compared without regard to letter case.
  int FindOrAddSection(std::string_view name);
  // A label that is not empty replaces the stored one.
  int FindOrAddDisk(std::string_view id, std::string_view label = {});
  std::string GetDiskLabel(int disk) const;
  // The reference is good until the next entry is added.
  FileEntry& AddEntry(int disk, int section);
  void EnableSection(std::string_view name, bool enable);
  void EnableAll(bool enable);

  // By disk, and within a disk as they were added.
  const std::vector<FileEntry>& Entries() const { return entries_; }
  // Whether the path lies on a removable drive, counting the one that the script came from even
  // while no disk is in it.
  bool IsOnRemovableDisk(std::string_view path) const;

  // These show their progress and return Ok, Cancel or Exit. What has been done stays done.
  Result Install(VarTable* variables, const std::string& destination) const;
  // Overwrites and deletes the copied files, then removes the directories that have become empty.
  Result Uninstall(VarTable* variables, const std::string& destination) const;

 private:
  struct Disk {
    std::string id;
    std::string label;
  };

  std::vector<std::string> sections_;
  std::vector<Disk> disks_;
  std::vector<FileEntry> entries_;
  std::string removableDrive_;
};

}  // namespace vtdsetup

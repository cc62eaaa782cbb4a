#include "setup/engine/install_script.h"

#include <algorithm>

#include "platform/system/files.h"
#include "setup/base/ascii.h"
#include "setup/base/paths.h"
#include "setup/engine/installer.h"
#include "setup/engine/script_reader.h"
#include "setup/engine/uninstaller.h"

namespace vtdsetup {

constexpr std::string_view kDefaultName = "[DEFAULT]";

InstallScript::InstallScript() {
  FindOrAddSection(kDefaultName);
  FindOrAddDisk(kDefaultName, "Installation Disk");
}

bool InstallScript::Load(std::string_view path) {
  const std::optional<std::string> text = platform::ReadFile(path);
  if (!text) return false;
  if (IsRemovableDrive(path)) removableDrive_ = DriveName(path);
  ReadScript(*text, *this);
  return true;
}

int InstallScript::FindOrAddSection(std::string_view name) {
  auto section = std::ranges::find_if(
      sections_, [&](const std::string& known) { return EqualIgnoringCase(known, name); });
  if (section == sections_.end()) section = sections_.emplace(section, name);
  return static_cast<int>(section - sections_.begin());
}

int InstallScript::FindOrAddDisk(std::string_view id, std::string_view label) {
  auto disk = std::ranges::find_if(
      disks_, [&](const Disk& known) { return EqualIgnoringCase(known.id, id); });
  if (disk == disks_.end()) disk = disks_.insert(disk, {.id = std::string(id)});
  if (!label.empty()) disk->label = label;
  return static_cast<int>(disk - disks_.begin());
}

std::string InstallScript::GetDiskLabel(int disk) const {
  return disk >= 0 && disk < std::ssize(disks_) ? disks_[disk].label : std::string();
}

FileEntry& InstallScript::AddEntry(int disk, int section) {
  const auto place = std::ranges::upper_bound(entries_, disk, {}, &FileEntry::disk);
  return *entries_.insert(place, {.disk = disk, .section = section});
}

void InstallScript::EnableSection(std::string_view name, bool enable) {
  const int section = FindOrAddSection(name);
  for (FileEntry& entry : entries_) {
    if (entry.section == section) entry.enabled = enable;
  }
}

void InstallScript::EnableAll(bool enable) {
  for (FileEntry& entry : entries_) entry.enabled = enable;
}

bool InstallScript::IsOnRemovableDisk(std::string_view path) const {
  return IsRemovableDrive(path) ||
         (!removableDrive_.empty() && platform::LiesIn(path, removableDrive_));
}

Result InstallScript::Install(VarTable* variables, const std::string& destination) const {
  return Installer(*this, variables, destination).Run();
}

Result InstallScript::Uninstall(VarTable* variables, const std::string& destination) const {
  return Uninstaller(*this, variables, destination).Run();
}

}  // namespace vtdsetup

/*
 * Works out the folders a program starts from and the drives a user can browse, from environment
 * variables, the user database, /proc and the mount table. Settings and data folders build on the
 * home folder unless a variable names them. The drive list joins two fixed places with the mounted
 * media, and a path belongs to the drive with the deepest root that holds it. Two overrides, kept
 * for the whole run, can replace the program's folder and the media.
 */
#include "platform/system/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/system/files.h"

namespace platform {
namespace {

constexpr std::string_view kRoot = "/";
constexpr std::array<std::string_view, 3> kMediaFolders = {"/media", "/run/media", "/mnt"};
constexpr std::array<std::string_view, 5> kRemoteSystems = {"nfs", "nfs4", "cifs", "smb3",
                                                            "fuse.sshfs"};

std::string& ProgramFolderOverride() {
  static std::string folder;
  return folder;
}

// An empty list is still an override and means no media; only std::nullopt lets the mount table be
// read again.
std::optional<std::vector<Drive>>& MediaOverride() {
  static std::optional<std::vector<Drive>> media;
  return media;
}

std::vector<Drive> CurrentMedia() {
  if (MediaOverride()) return *MediaOverride();
  return MountedMedia(ReadFile("/proc/self/mounts").value_or(""));
}

// A variable that holds no absolute path counts as unset.
std::optional<std::string> FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || *value != kPathSeparator) return std::nullopt;
  return FullPath(value);
}

// The mount table writes blanks and the like as a backslash and three octal digits.
std::string Unescape(std::string field) {
  constexpr std::size_t kEscapeLength = 4;
  constexpr int kOctal = 8;
  // The bound keeps four characters in reach of i. In "My\040Disk" octal 40 is 32, a blank, so the
  // text becomes "My Disk". The loop then moves past the decoded character, so a backslash that
  // came from "\134" is not decoded again.
  for (std::size_t i = 0; i + kEscapeLength <= field.size(); ++i) {
    if (field[i] != '\\') continue;
    int code = '\\';
    std::from_chars(field.data() + i + 1, field.data() + i + kEscapeLength, code, kOctal);
    field.replace(i, kEscapeLength, 1, static_cast<char>(code));
  }
  return field;
}

}  // namespace

std::string CurrentFolder() { return FullPath(""); }

std::string HomeFolder() {
  if (auto home = FolderFromEnvironment("HOME")) return *home;
  const passwd* user = getpwuid(getuid());
  return FullPath(user ? user->pw_dir : kRoot);
}

std::string ConfigurationFolder() {
  return FolderFromEnvironment("XDG_CONFIG_HOME").value_or(JoinPath(HomeFolder(), ".config"));
}

std::string DataFolder() {
  return FolderFromEnvironment("XDG_DATA_HOME").value_or(JoinPath(HomeFolder(), ".local/share"));
}

std::string SystemFolderPath() { return JoinPath(ConfigurationFolder(), "varnolt"); }

std::string SystemFolder() {
  std::string folder = SystemFolderPath();
  MakeFolder(folder);
  return folder;
}

std::string ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return FullPath(ProgramFolderOverride());
  std::error_code ignored;
  // When the link cannot be read the path is empty, and the result is the current folder.
  return FullPath(FolderPart(std::filesystem::read_symlink("/proc/self/exe", ignored).native()));
}

void SetProgramFolder(std::string folder) { ProgramFolderOverride() = std::move(folder); }

std::vector<Drive> Drives() {
  std::vector<Drive> drives = {{HomeFolder(), "Home", DriveKind::Home},
                               {std::string(kRoot), "File System", DriveKind::Root}};
  for (Drive& medium : CurrentMedia()) {
    // Compared with media added before as well, so of several mounts on one root the first stays.
    const auto sameRoot = [&](const Drive& drive) { return drive.root == medium.root; };
    if (std::none_of(drives.begin(), drives.end(), sameRoot)) drives.push_back(std::move(medium));
  }
  return drives;
}

void SetMountedMedia(std::optional<std::vector<Drive>> media) {
  MediaOverride() = std::move(media);
}

std::vector<Drive> MountedMedia(std::string_view mountTable) {
  std::vector<Drive> media;
  std::istringstream table{std::string(mountTable)};
  for (std::string device, root, system, options;
       std::getline(table >> device >> root >> system, options);) {
    // Decoded only after the split, since a decoded blank would break the field in two.
    root = Unescape(root);
    const auto holdsRoot = [&](std::string_view folder) { return LiesIn(root, folder); };
    // Asked before the folder, so "nas:/data /mnt/data nfs" gives a remote drive labelled
    // "nas:/data", not a removable one labelled "data".
    if (std::count(kRemoteSystems.begin(), kRemoteSystems.end(), system) > 0) {
      media.push_back({root, Unescape(device), DriveKind::Remote});
    } else if (std::any_of(kMediaFolders.begin(), kMediaFolders.end(), holdsRoot)) {
      media.push_back({root, std::string(NamePart(root)), DriveKind::Removable});
    }
  }
  return media;
}

std::size_t DriveOf(std::string_view path, std::span<const Drive> drives) {
  const std::string full = FullPath(path);
  std::size_t innermost = 0;
  std::size_t longestRoot = 0;
  for (std::size_t i = 0; i < drives.size(); ++i) {
    // With roots "/home/ann" and "/", the path "/home/ann/x" stays with the first, as 1 is not
    // longer than 9.
    if (drives[i].root.size() <= longestRoot || !LiesIn(full, drives[i].root)) continue;
    innermost = i;
    longestRoot = drives[i].root.size();
  }
  return innermost;
}

std::string CurrentFolderOfDrive(const Drive& drive) {
  const std::vector<Drive> drives = Drives();
  std::string current = CurrentFolder();
  // Roots are compared, not indexes, because the given drive may come from an earlier list.
  return drives[DriveOf(current, drives)].root == drive.root ? current : drive.root;
}

}  // namespace platform

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// All are absolute, and end without a separator unless they are the root.
std::string CurrentFolder();
std::string HomeFolder();
// Where the desktop keeps the user's settings and data for all programs.
std::string ConfigurationFolder();
std::string DataFolder();
// Where the user's own settings live. It is made when missing.
std::string SystemFolder();
// The same place, which may not be there yet.
std::string SystemFolderPath();
// Where the running program lies.
std::string ProgramFolder();
// Makes another folder count as the program's; an empty text ends that.
void SetProgramFolder(std::string folder);

enum class DriveKind { Home, Root, Removable, Remote };

// A place from which a user starts looking for files.
struct Drive {
  std::string root;
  std::string label;  // "Home", "File System", or the name of the medium
  DriveKind kind = DriveKind::Root;

  bool operator==(const Drive&) const = default;
};

// The home folder, the root, then the mounted media.
std::vector<Drive> Drives();
// Makes these count as the mounted media, until it is called with std::nullopt.
void SetMountedMedia(std::optional<std::vector<Drive>> media);
// The media in a mount table of the system's form.
std::vector<Drive> MountedMedia(std::string_view mountTable);
// The index of the innermost of `drives` that holds `path`; 0 when none does.
std::size_t DriveOf(std::string_view path, std::span<const Drive> drives);
// The current folder when it lies on that drive, else the drive's root.
std::string CurrentFolderOfDrive(const Drive& drive);

}  // namespace platform

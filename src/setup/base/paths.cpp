/*
 * Parses paths, answers questions about the drives that hold them, and makes or tests directories
 * on disk. Scan splits a path into the end offsets of its prefix and valid components, and
 * counting, cutting, qualifying and creating paths all build on it. Questions about the disk first
 * check for a drive letter, so such a path is answered without asking the file system.
 * CanCreatePath and CanWriteTo find out by trying, then remove what they made.
 */
#include "setup/base/paths.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/open_file.h"
#include "platform/system/utf8.h"
#include "setup/base/ascii.h"
#include "setup/base/characters.h"

namespace vtdsetup {
namespace {

using platform::DriveKind;
using platform::kPathSeparator;

constexpr std::size_t kDriveLetterLength = 2;
constexpr std::string_view kProbeText = "This is a test\r\n";

struct PathScan {
  std::vector<std::size_t> ends;  // of the prefix, then of each valid component
  bool valid = false;

  int Components() const { return static_cast<int>(ends.size()) - 1; }
};

// For "/usr/lib" the ends are 1, 4 and 8, and the last equals the size, so the path is valid with
// 2 components. "/usr/" stops at 4 of 5 bytes and is invalid. An empty path is valid and has no
// components.
PathScan Scan(std::string_view path) {
  PathScan scan{.ends = {PathPrefixLength(path)}};
  // The prefix already includes its separator, so the first component starts right at its end;
  // each later one starts one byte further, past the separator.
  for (std::size_t start = scan.ends.back(); start < path.size(); start = scan.ends.back() + 1) {
    const std::size_t length = PathComponentLength(path.substr(start));
    if (length == 0) break;
    scan.ends.push_back(start + length);
  }
  scan.valid = scan.ends.back() == path.size();
  return scan;
}

bool HasDriveLetter(std::string_view path) {
  return path.size() >= kDriveLetterLength && DriveIndex(path[0]) && path[1] == ':';
}

std::optional<platform::Drive> DriveOf(std::string_view path) {
  if (HasDriveLetter(path)) return std::nullopt;
  const std::vector<platform::Drive> drives = platform::Drives();
  return drives[platform::DriveOf(path, drives)];
}

bool IsOnDriveOfKind(std::string_view path, DriveKind kind) {
  const auto drive = DriveOf(path);
  return drive && drive->kind == kind;
}

// Outermost first. None when the path exists, is invalid, or leads through a file.
std::vector<std::string> MissingDirectories(std::string_view path) {
  const PathScan scan = Scan(path);
  if (!scan.valid || !DriveExists(path)) return {};
  std::vector<std::string> missing;
  // Walks from the full path outwards to the nearest directory that exists. If only "/a" is there,
  // "/a/b/c" gives "/a/b", then "/a/b/c".
  for (int count = scan.Components(); count > 0; --count) {
    const std::string_view ancestor = path.substr(0, scan.ends[count]);
    if (IsDirectory(ancestor)) break;
    if (PathExists(ancestor)) return {};
    missing.emplace(missing.begin(), ancestor);
  }
  return missing;
}

// A blank at either end of a name would not show, a control character breaks it up, a disguise
// makes it look like another, and bytes that are no UTF-8 show as something else.
bool CanBeSeen(std::string_view name) {
  const std::optional<std::u32string> characters = platform::DecodeUtf8(name);
  const auto hides = [](char32_t c) { return IsControl(c) || IsDisguise(c); };
  if (!characters || std::ranges::any_of(*characters, hides)) return false;
  return characters->empty() || (!IsBlank(characters->front()) && !IsBlank(characters->back()));
}

std::string UnusedProbeName(std::string_view directory) {
  for (unsigned long number = 1;; ++number) {
    std::ostringstream name;
    name << std::uppercase << std::hex << number;
    std::string probe = platform::JoinPath(directory, name.str());
    // A name held by a link is passed over too, even when PathExists finds nothing behind it.
    if (!PathExists(probe) && !platform::IsLink(probe)) return probe;
  }
}

}  // namespace

std::size_t PathPrefixLength(std::string_view path) {
  if (!HasDriveLetter(path)) return path.starts_with(kPathSeparator) ? 1 : 0;
  const std::string_view rest = path.substr(kDriveLetterLength);
  // "C:\x" gives 3 and "C:x" gives 2. A backslash counts as a separator only here, right after the
  // colon.
  return kDriveLetterLength + (rest.starts_with(kPathSeparator) || rest.starts_with('\\') ? 1 : 0);
}

std::size_t PathComponentLength(std::string_view text) {
  const std::string_view name = text.substr(0, text.find(kPathSeparator));
  // NAME_MAX limits bytes, not characters. An empty name passes CanBeSeen but still yields 0,
  // which makes Scan stop at a doubled separator.
  return name.size() <= NAME_MAX && CanBeSeen(name) ? name.size() : 0;
}

int PathComponentCount(std::string_view path) {
  const PathScan scan = Scan(path);
  return scan.valid ? scan.Components() : 0;
}

std::optional<std::string> PathPrefix(std::string_view path, int components) {
  const PathScan scan = Scan(path);
  // The path as a whole need not be valid: "/usr//x" still gives "/usr" for 1 component, and 0
  // gives the prefix alone.
  if (components < 0 || components > scan.Components()) return std::nullopt;
  return std::string(path.substr(0, scan.ends[components]));
}

std::optional<std::string> QualifyPath(std::string_view path) {
  if (!Scan(path).valid) return std::nullopt;
  std::string full(path);
  if (!DriveExists(path)) return full;
  if (PathPrefix(path, 1) == "~") full.replace(0, 1, platform::HomeFolder());
  full = platform::MatchLetterCase(full);
  // PATH_MAX counts the terminating null, so the text itself must be shorter. This comes last
  // because the home folder can lengthen the path.
  if (full.size() >= PATH_MAX) return std::nullopt;
  return full;
}

std::optional<int> DriveIndex(char letter) {
  if (!IsLetter(letter)) return std::nullopt;
  return FoldCase(letter) - 'a';
}

bool DriveExists(std::string_view path) { return !HasDriveLetter(path); }

std::string DriveName(std::string_view path) {
  const auto drive = DriveOf(path);
  if (!drive) return std::string(path.substr(0, kDriveLetterLength));
  return drive->root.ends_with(kPathSeparator) ? "" : drive->root;
}

bool IsRemovableDrive(std::string_view path) { return IsOnDriveOfKind(path, DriveKind::Removable); }

bool IsFixedDrive(std::string_view path) {
  return IsOnDriveOfKind(path, DriveKind::Home) || IsOnDriveOfKind(path, DriveKind::Root);
}

bool IsRemoteDrive(std::string_view path) { return IsOnDriveOfKind(path, DriveKind::Remote); }

bool IsDriveReady(std::string_view path) {
  // Asking a remote drive could take very long.
  const auto drive = DriveOf(path);
  return drive && (drive->kind == DriveKind::Remote || IsDirectory(drive->root));
}

bool PathExists(std::string_view path) { return DriveExists(path) && platform::PathExists(path); }

bool IsFile(std::string_view path) { return PathExists(path) && !IsDirectory(path); }

bool IsDirectory(std::string_view path) { return DriveExists(path) && platform::IsFolder(path); }

int CanCreatePath(std::string_view path) {
  const std::vector<std::string> missing = MissingDirectories(path);
  // Only the outermost directory is tried, as the others would lie inside it. The result 0 means
  // either that nothing is missing or that the attempt failed.
  if (missing.empty() || !platform::MakeNewFolder(missing.front())) return 0;
  platform::RemoveEmptyFolder(missing.front());
  return static_cast<int>(missing.size());
}

int CreatePath(std::string_view path) {
  const std::vector<std::string> missing = MissingDirectories(path);
  for (auto next = missing.begin(); next != missing.end(); ++next) {
    // On failure the directories made so far are removed innermost first, since each must be empty
    // before it can go.
    if (platform::MakeNewFolder(*next)) continue;
    while (next != missing.begin()) platform::RemoveEmptyFolder(*--next);
    return 0;
  }
  return static_cast<int>(missing.size());
}

bool CanWriteTo(std::string_view path) {
  if (!IsDirectory(path)) return CanCreatePath(path) != 0;
  if (platform::IsReadOnly(path)) return false;
  const std::string name = UnusedProbeName(path);
  std::optional<platform::File> probe = platform::File::CreateNew(name);
  if (!probe) return false;
  // Close runs only after a successful Write, and its failure counts as well, because an error may
  // surface only then. The probe is removed in either case.
  const bool written = probe->Write(kProbeText) && probe->Close();
  platform::RemoveFile(name);
  return written;
}

}  // namespace vtdsetup

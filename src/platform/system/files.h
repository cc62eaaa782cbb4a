#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr char kPathSeparator = '/';

// Paths as texts; these touch no disk.

// An absolute `name` stands for itself.
std::string JoinPath(std::string_view folder, std::string_view name);
// Everything up to and with the last separator, and everything after it.
std::string_view FolderPart(std::string_view path);
std::string_view NamePart(std::string_view path);
// Absolute, without "." and "..", and without a closing separator unless it is the root.
std::string FullPath(std::string_view path);
// Whether `path` is `folder` or something in it, at any depth.
bool LiesIn(std::string_view path, std::string_view folder);
// "*" and "?", without regard to letter case. "*.*" matches names without a dot too.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

struct FileInfo {
  std::string name;
  bool isFolder = false;
  std::uint64_t size = 0;
  std::time_t changed = 0;
};

// Links are followed.
std::optional<FileInfo> GetFileInfo(std::string_view path);
bool PathExists(std::string_view path);
bool IsFolder(std::string_view path);
bool IsSameFile(std::string_view path, std::string_view other);
// Whether the owner's write permission is off.
bool IsReadOnly(std::string_view path);
// For a folder: whether files can be made in it.
bool CanReadAndWrite(std::string_view path);

// The full path, with the links in the part that exists resolved.
std::string RealPath(std::string_view path);
// The full path, in which a name that does not exist gives way to its one match in another case.
std::string MatchLetterCase(std::string_view path);

// By name, without "." and ".."; empty when the folder cannot be read.
std::vector<FileInfo> ListFolder(std::string_view folder);

std::optional<std::string> ReadFile(std::string_view path);
bool WriteFile(std::string_view path, std::string_view contents);
// Copies the contents only, so the copy of a read-only file can be written.
bool CopyFile(std::string_view from, std::string_view to);
// Whether a new file of that name can be made and written. Leaves nothing behind, and never touches
// what is there already.
bool CanCreateFile(std::string_view path);
bool RemoveFile(std::string_view path);
// With its missing parents; true when it is there afterwards.
bool MakeFolder(std::string_view path);
// Only where nothing of that name is, in a folder that exists and is not read-only.
bool MakeNewFolder(std::string_view path);
bool RemoveEmptyFolder(std::string_view path);

}  // namespace platform

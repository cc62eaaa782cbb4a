#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A path is an optional prefix, then components with one separator between each two. The prefix is
// a separator, or a drive letter with its colon and perhaps a separator. A component is any name
// that the file system allows and the user can see whole: valid UTF-8 without control characters,
// line breaks or marks that hide or reorder text, and without a blank or an invisible character at
// its start or end.

namespace vtdsetup {

std::size_t PathPrefixLength(std::string_view path);
// Of the component at the start of the text; 0 when there is no valid one.
std::size_t PathComponentLength(std::string_view text);
// 0 also for an invalid path.
int PathComponentCount(std::string_view path);
// The path up to the end of that many components; nothing when it has fewer valid ones.
std::optional<std::string> PathPrefix(std::string_view path, int components);
// The full path, in the letter case of what exists; nothing for an invalid one. A first component
// "~" is the home folder. A path on a drive that does not exist stays as it is.
std::optional<std::string> QualifyPath(std::string_view path);

// The drives are the home folder, the root and the mounted media. These ask about the one that
// holds `path`. A drive letter names a drive that does not exist.

// 0 to 25 for a letter.
std::optional<int> DriveIndex(char letter);
bool DriveExists(std::string_view path);
// The drive's folder without a closing separator, which for the root leaves nothing.
std::string DriveName(std::string_view path);
bool IsRemovableDrive(std::string_view path);
bool IsFixedDrive(std::string_view path);
bool IsRemoteDrive(std::string_view path);
bool IsDriveReady(std::string_view path);

bool PathExists(std::string_view path);
bool IsFile(std::string_view path);
bool IsDirectory(std::string_view path);

// How many directories CreatePath would make. Leaves the disk as it was.
int CanCreatePath(std::string_view path);
// Makes all the missing directories or none, and returns how many.
int CreatePath(std::string_view path);
// Whether files can be written in the directory or, if it is missing, whether it can be made.
bool CanWriteTo(std::string_view path);

}  // namespace vtdsetup

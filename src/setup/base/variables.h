#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "setup/base/var_table.h"

// The variables that setup itself provides.

namespace vtdsetup {

namespace variable {
inline constexpr char kSrcPath[] = "SRCPATH";
inline constexpr char kDestDir[] = "DESTDIR";
inline constexpr char kDestPath[] = "DESTPATH";
inline constexpr char kSrcFile[] = "SRCFILE";
inline constexpr char kDestFile[] = "DESTFILE";
inline constexpr char kErrorString[] = "ERRORSTRING";
inline constexpr char kCurrentDisk[] = "CurrentDisk";
}  // namespace variable

// A folder is described three times: ...DIR is what a separator may follow, ...PATH what a name may
// follow, and ...DRIVE is its drive, as DriveName gives it.

// WIN and SYS describe the user's system folder, whose drive is the home folder; EXE and SRC the
// folder of the setup program.
void SetBuiltInVariables(VarTable& variables);
// The user's system folder is made only once a file is to go into it, and so never before the
// user has agreed to install. Returns the folders it made, outermost first.
std::vector<std::string> MakeUsersSystemFolderFor(const std::string& path);
// DESTDIR, DESTPATH and DESTDRIVE.
void SetDestinationVariables(VarTable& variables, const std::string& destination);

// Expands a path written in a script or in the program. A backslash in the text itself is a
// separator; one in a value belongs to a name. Only a value names a drive: a text that begins with
// a separator, or with references to nothing before one, gives a relative path.
std::string ExpandPath(const VarTable* variables, std::string text);

}  // namespace vtdsetup

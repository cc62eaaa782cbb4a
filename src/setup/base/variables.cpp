/*
 * Fills the variables that setup provides and expands paths that contain them. DescribeFolder
 * writes the DIR, PATH and DRIVE forms of a folder, and ExpandPath uses the table to turn script
 * text into a path.
 */
#include "setup/base/variables.h"

#include <algorithm>

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "setup/base/paths.h"

namespace vtdsetup {
namespace {

void DescribeFolder(VarTable& variables, const std::string& prefix, const std::string& folder,
                    const std::string& drive) {
  // The root "/" becomes "/.", so that a separator and a name can follow without doubling the
  // separator.
  variables.Get(prefix + "DIR") =
      folder.ends_with(platform::kPathSeparator) ? folder + '.' : folder;
  variables.Get(prefix + "PATH") = platform::JoinPath(folder, "");
  variables.Get(prefix + "DRIVE") = drive;
}

// Only a value can name a drive. A separator that the text leads with, alone or after references
// to nothing that the table holds, names none.
bool NamesNoDrive(const VarTable* variables, std::string_view text) {
  while (const std::size_t length = VarRefLength(text)) {
    if (variables && variables->VarRefValue(text.substr(0, length))) return false;
    text.remove_prefix(length);
  }
  return text.starts_with('\\') || text.starts_with(platform::kPathSeparator);
}

}  // namespace

std::vector<std::string> MakeUsersSystemFolderFor(const std::string& path) {
  if (!platform::LiesIn(path, platform::SystemFolderPath())) return {};
  std::vector<std::string> missing;
  // Collects what is missing before the call below, from the innermost folder outwards; inserting
  // at the front puts the outermost first.
  for (std::string folder = platform::SystemFolderPath(); !platform::PathExists(folder);
       folder = platform::FullPath(platform::FolderPart(folder))) {
    missing.insert(missing.begin(), folder);
  }
  platform::SystemFolder();
  // Keeps only folders that exist now, so that none is reported as made when it was not.
  std::erase_if(missing, [](const std::string& folder) { return !platform::IsFolder(folder); });
  return missing;
}

void SetBuiltInVariables(VarTable& variables) {
  for (const char* prefix : {"WIN", "SYS"}) {
    DescribeFolder(variables, prefix, platform::SystemFolderPath(),
                   DriveName(platform::HomeFolder()));
  }
  const std::string ownPath = platform::JoinPath(platform::ProgramFolder(), "");
  for (const char* prefix : {"EXE", "SRC"}) {
    DescribeFolder(variables, prefix, ownPath, DriveName(ownPath));
  }
}

void SetDestinationVariables(VarTable& variables, const std::string& destination) {
  DescribeFolder(variables, "DEST", destination, DriveName(destination));
  // This one is shown to the user, so even the root stays as it was given.
  variables.Get(variable::kDestDir) = destination;
}

std::string ExpandPath(const VarTable* variables, std::string text) {
  // This must look at the original text, because after expansion a separator from a value could
  // not be told from one in the text.
  const bool withoutDrive = NamesNoDrive(variables, text);
  // Replacing before the expansion leaves backslashes inside values untouched.
  std::replace(text.begin(), text.end(), '\\', platform::kPathSeparator);
  std::string path = ExpandVariables(variables, text);
  // "\lib" becomes "lib". If nothing but separators is left, the search returns npos and the whole
  // path is erased.
  if (withoutDrive) path.erase(0, path.find_first_not_of(platform::kPathSeparator));
  return path;
}

}  // namespace vtdsetup

#pragma once

#include <string_view>
#include <vector>

#include "model/foundation/string.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace varnolt {

struct PathParts {
  String directory;
  String name;
  String extension;  // with its dot

  bool operator==(const PathParts&) const = default;
};

// A String that holds a path. The operations that return the path change it in place.
class PathName : public String {
 public:
  using String::String;
  PathName() = default;
  PathName(String text) : String(std::move(text)) {}

  // A path that these make ends in a slash when it names a directory.
  PathName& MakeFullPath();
  PathName& SetToCurrentDir();
  PathName& SetToCurrentDirOfDrive(const platform::Drive& drive);

  // A pattern counts as a directory when any of its matches is one.
  bool IsDirectory() const;
  bool IsRootOrDirectory() const { return *this == "/" || IsDirectory(); }
  bool HasWildcard() const;

  PathParts SplitPath(bool keepSlash = true) const;

  // Becomes the pattern, with "*" and "?" filled from this path's file name: "*.dtd" turns
  // "memo" into "memo.dtd".
  PathName& ApplyWildcard(std::string_view pattern);

 private:
  PathName& EndWithSlash();
};

enum class FindKind { Files, FilesAndDirectories };

// The entries that a path names, by name. Wildcards may stand in its last part; they ignore
// letter case, and pass over hidden entries unless that part starts with a dot.
std::vector<platform::FileInfo> FindFiles(const PathName& pattern, FindKind kind);

}  // namespace varnolt

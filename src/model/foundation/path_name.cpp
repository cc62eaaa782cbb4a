/*
 * Paths are edited as text and looked up through the platform layer. FindFiles is the common
 * lookup: IsDirectory searches its matches, and MakeFullPath asks IsDirectory before it adds the
 * closing slash. ApplyWildcard needs no lookup; it consumes pattern and file name side by side,
 * cutting pieces off the front of two views.
 */
#include "model/foundation/path_name.h"

#include <algorithm>

namespace varnolt {
namespace {

using platform::kPathSeparator;

// A length past the end, such as npos from a failed find, takes the whole text, so a name without
// a dot needs no case of its own.
std::string_view Take(std::string_view& text, std::size_t length) {
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

std::string_view TakeCharacter(std::string_view& text) {
  return Take(text, FirstCharacterLength(text));
}

std::string_view TakeUpToDot(std::string_view& text) { return Take(text, text.find('.')); }

String FillPattern(std::string_view pattern, std::string_view source) {
  String name;
  while (!pattern.empty()) {
    const std::string_view character = TakeCharacter(pattern);
    if (character == "?") {
      name += TakeCharacter(source);
    } else if (character == "*") {
      // The rest of the pattern up to its next dot is dropped, so "*x.dtd" acts like "*.dtd".
      name += TakeUpToDot(source);
      TakeUpToDot(pattern);
    } else {
      name += character;
      // A dot first skips what is left of the source before its own dot: "a.*" turns "memo.txt"
      // into "a.txt".
      if (character == ".") TakeUpToDot(source);
      if (SameText(character, source.substr(0, character.size()), false)) TakeCharacter(source);
    }
  }
  // An empty extension leaves no dot, which would name another file.
  if (name.View().ends_with('.')) name.Truncate(name.Length() - 1);
  return name;
}

}  // namespace

PathName& PathName::MakeFullPath() {
  Assign(platform::FullPath(*this));
  return IsDirectory() ? EndWithSlash() : *this;
}

PathName& PathName::SetToCurrentDir() {
  Assign(platform::CurrentFolder());
  return EndWithSlash();
}

PathName& PathName::SetToCurrentDirOfDrive(const platform::Drive& drive) {
  Assign(platform::CurrentFolderOfDrive(drive));
  return EndWithSlash();
}

PathName& PathName::EndWithSlash() {
  if (!View().ends_with(kPathSeparator)) AppendChar(kPathSeparator);
  return *this;
}

bool PathName::IsDirectory() const {
  const auto entries = FindFiles(*this, FindKind::FilesAndDirectories);
  return std::any_of(entries.begin(), entries.end(),
                     [](const platform::FileInfo& entry) { return entry.isFolder; });
}

bool PathName::HasWildcard() const {
  return platform::NamePart(*this).find_first_of("*?") != std::string_view::npos;
}

PathParts PathName::SplitPath(bool keepSlash) const {
  std::string_view directory = platform::FolderPart(*this);
  if (!keepSlash && !directory.empty()) directory.remove_suffix(1);
  std::string_view rest = platform::NamePart(*this);
  // The last dot starts the extension: "a.tar.gz" gives "a.tar" and ".gz", and ".profile" has an
  // empty name.
  const std::string_view name = Take(rest, rest.rfind('.'));
  return {directory, name, rest};
}

PathName& PathName::ApplyWildcard(std::string_view pattern) {
  // The name must be built before Assign overwrites the path it is read from. The folder comes
  // from the pattern and replaces this path's own.
  const String name = FillPattern(platform::NamePart(pattern), platform::NamePart(*this));
  Assign(platform::FolderPart(pattern) + name);
  return *this;
}

std::vector<platform::FileInfo> FindFiles(const PathName& pattern, FindKind kind) {
  std::vector<platform::FileInfo> entries;
  if (pattern.HasWildcard()) {
    const std::string_view name = platform::NamePart(pattern);
    entries = platform::ListFolder(platform::FullPath(platform::FolderPart(pattern)));
    std::erase_if(entries, [&](const platform::FileInfo& entry) {
      const bool hidden = entry.name.starts_with('.') && !name.starts_with('.');
      return hidden || !platform::MatchesWildcard(entry.name, name);
    });
  } else if (auto entry = platform::GetFileInfo(pattern)) {
    entries.push_back(std::move(*entry));
  }
  // Both filters keep the order in which the folder was listed; nothing is sorted here.
  if (kind == FindKind::Files) {
    std::erase_if(entries, [](const platform::FileInfo& entry) { return entry.isFolder; });
  }
  return entries;
}

}  // namespace varnolt

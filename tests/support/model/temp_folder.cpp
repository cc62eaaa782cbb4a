/*
 * Gives a test a folder of its own on disk and, with TempHome, a whole temporary environment.
 * TempHome builds on the finished folder: it points variables, program folder and current folder
 * into it, and undoes this in its destructor, which runs before TempFolder's deletes the folder.
 */
#include "support/model/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace varnolt {

namespace fs = std::filesystem;

// mkdtemp replaces the six X in place, so path_ then holds the real name. The canonical form
// resolves symbolic links, so the path matches what the system reports for the current folder.
TempFolder::TempFolder() : path_(fs::canonical(fs::temp_directory_path()) / "varnolt-XXXXXX") {
  EXPECT_NE(mkdtemp(path_.data()), nullptr) << path_;
}

TempFolder::~TempFolder() {
  // A read-only folder would keep its files.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
  // Symbolic links are skipped because changing permissions would follow them out of the folder. A
  // subfolder gets its permissions back before the iterator steps into it.
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    if (entry.is_symlink() || !entry.is_directory()) continue;
    fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add);
  }
  fs::remove_all(path_);
}

std::string TempFolder::Path(std::string_view name) const {
  return platform::JoinPath(path_, name);
}

std::string TempFolder::Write(std::string_view name, std::string_view contents) const {
  std::string path = Path(name);
  MakeFolder(platform::FolderPart(path));
  EXPECT_TRUE(platform::WriteFile(path, contents)) << path;
  return path;
}

std::string TempFolder::MakeFolder(std::string_view name) const {
  std::string path = Path(name);
  EXPECT_TRUE(platform::MakeFolder(path)) << path;
  return path;
}

std::string TempFolder::Read(std::string_view name) const {
  return platform::ReadFile(Path(name)).value_or("<missing>");
}

void TempFolder::MakeReadOnly(std::string_view name) const {
  using enum fs::perms;
  fs::permissions(Path(name), owner_write | group_write | others_write, fs::perm_options::remove);
}

TempHome::TempHome() : previousFolder_(platform::CurrentFolder()) {
  SetVariable("HOME", Path());
  SetVariable("XDG_CONFIG_HOME", Path(".config"));
  SetVariable("XDG_DATA_HOME", Path(".local/share"));
  SetVariable("LC_ALL", "C");
  platform::SetProgramFolder(MakeFolder(".program"));
  fs::current_path(Path());
}

TempHome::~TempHome() {
  // Leaves the folder first, as the base destructor is about to delete it.
  fs::current_path(previousFolder_);
  platform::SetProgramFolder("");
  for (const auto& [name, value] : previousVariables_) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

void TempHome::SetVariable(const std::string& name, const std::string& value) {
  const char* previous = std::getenv(name.c_str());
  // emplace keeps an existing entry, so setting HOME twice still restores the value from before
  // the first call. Null marks a variable that was not set and has to be removed again.
  previousVariables_.emplace(name, previous ? std::optional<std::string>(previous) : std::nullopt);
  setenv(name.c_str(), value.c_str(), 1);
}

void TempHome::SetTimeFormats(std::string_view lines) const {
  Write(platform::JoinPath(platform::SystemFolder(), "WIN.INI"), "[Intl]\n" + std::string(lines));
}

}  // namespace varnolt

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace varnolt {

// A new, empty folder that goes away with all its contents.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  // In all of these `name` is relative to the folder, or absolute.
  std::string Path(std::string_view name) const;
  // These make missing folders on the way and return the full path.
  std::string Write(std::string_view name, std::string_view contents = {}) const;
  std::string MakeFolder(std::string_view name) const;
  // "<missing>" when there is no such file.
  std::string Read(std::string_view name) const;
  void MakeReadOnly(std::string_view name) const;

 private:
  std::string path_;
};

// While it lives, this folder is the home folder and the current folder, the locale is "C", and
// platform::SystemFolder() and platform::ProgramFolder() are empty hidden folders inside it.
class TempHome : public TempFolder {
 public:
  TempHome();
  ~TempHome();

  void SetVariable(const std::string& name, const std::string& value);
  // Lines such as "iTime=1\nsTime=." become the [Intl] section of WIN.INI.
  void SetTimeFormats(std::string_view lines) const;

 private:
  std::string previousFolder_;
  std::map<std::string, std::optional<std::string>> previousVariables_;
};

}  // namespace varnolt

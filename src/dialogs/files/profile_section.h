#pragma once

#include <string_view>

#include "framework/ini_file.h"

namespace varnolt {

// The section of the private profile file in which a file chooser keeps its values.
class ProfileSection {
 public:
  explicit ProfileSection(StringId name) : name_(LoadResourceString(name)) {}

  // Empty for a missing key.
  String Read(std::string_view key) const { return ReadIniString(name_, key, LocateIniFile()); }

  String Directory() const { return Read(LoadResourceString(StringId::DirectoryKey)); }
  void SetDirectory(std::string_view directory) const {
    WriteIniString(name_, LoadResourceString(StringId::DirectoryKey), directory, LocateIniFile());
  }

 private:
  String name_;
};

}  // namespace varnolt

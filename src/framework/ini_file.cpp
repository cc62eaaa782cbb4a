/*
 * Chooses which copy of a profile file to use, and reads and writes single strings in the file
 * whose path the caller passes. No path or value is kept between calls.
 */
#include "framework/ini_file.h"

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/profile.h"

namespace varnolt {

String LocateIniFile(std::string_view name) {
  using namespace platform;
  const std::string usersOwn = JoinPath(SystemFolder(), name);
  const std::string besideProgram = JoinPath(ProgramFolder(), name);

  if (CanReadAndWrite(besideProgram)) return besideProgram;
  // Tested before the copy below, so values already saved in the user's file are not overwritten
  // by the one beside the program.
  if (PathExists(usersOwn)) return usersOwn;
  if (PathExists(besideProgram)) {
    CopyFile(besideProgram, usersOwn);
    return usersOwn;
  }
  // Neither file exists yet, so this only names the place for a new one.
  return CanCreateFile(besideProgram) ? besideProgram : usersOwn;
}

String LocateIniFile() { return LocateIniFile(LoadResourceString(StringId::IniFileName)); }

String ReadIniString(std::string_view section, std::string_view key, std::string_view path,
                     std::string_view fallback) {
  const auto value = platform::ReadProfileString(path, section, key);
  return value && !value->empty() ? String(*value) : String(fallback);
}

bool WriteIniString(std::string_view section, std::string_view key, std::string_view value,
                    std::string_view path) {
  return platform::WriteProfileString(path, section, key, value);
}

}  // namespace varnolt

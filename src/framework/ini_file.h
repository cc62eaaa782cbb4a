#pragma once

#include <string_view>

#include "model/foundation/string.h"

// The program's private profile file, in which dialogs keep a few values between runs.

namespace varnolt {

// The full path, decided afresh at each call: beside the program when it can be written there, else
// in the user's system folder, which first gets a copy of a read-only file beside the program.
String LocateIniFile(std::string_view name);
// Of "VARNOLT.INI".
String LocateIniFile();

// Gives `fallback` when the key is missing or empty.
String ReadIniString(std::string_view section, std::string_view key, std::string_view path,
                     std::string_view fallback = {});
bool WriteIniString(std::string_view section, std::string_view key, std::string_view value,
                    std::string_view path);

}  // namespace varnolt

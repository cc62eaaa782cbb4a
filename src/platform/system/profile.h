#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Profile (INI) files: "[Section]" lines, each followed by its "Key=Value" lines. Sections and
// keys are found without regard to letter case. Every call goes to the file.

// Without the blanks or the quotes around it; nothing when the file or the key is missing.
std::optional<std::string> ReadProfileString(std::string_view path, std::string_view section,
                                             std::string_view key);
// A value that does not start with a number counts as 0.
std::optional<int> ReadProfileInt(std::string_view path, std::string_view section,
                                  std::string_view key);
// Makes the file, section and key as needed and keeps every other line. Refuses a value of more
// than one line.
bool WriteProfileString(std::string_view path, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace platform

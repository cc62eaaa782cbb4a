#pragma once

#include <cstdint>
#include <string>

// Commands for the keeper of the desktop's program groups. Each returns whether it was carried out.
// Arguments may hold any character and be of any length.

namespace vtdsetup {

inline constexpr int kShowGroupNormally = 1;

// Items go to the group created or shown last.
bool ProgmanCreateGroup(const std::string& group, const std::string& groupFile = {});
bool ProgmanDeleteGroup(const std::string& group);
bool ProgmanShowGroup(const std::string& group, std::int16_t showCommand);
bool ProgmanReloadGroup(const std::string& group);
// Make `commandLine` with platform::FormatCommandLine.
bool ProgmanAddItem(const std::string& commandLine, const std::string& item,
                    const std::string& iconFile = {}, std::uint16_t iconIndex = 0);
bool ProgmanDeleteItem(const std::string& item);
// Removes the item, to make way for the next one added.
bool ProgmanReplaceItem(const std::string& item);
bool ProgmanExit(bool saveGroups);

bool ProgmanExecute(const std::string& command);

}  // namespace vtdsetup

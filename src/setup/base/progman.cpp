/*
 * Turns requests about program groups and items into text commands and sends them through the
 * platform's command service. The wrappers pass a verb and string arguments to Call, which formats
 * them into one command for ProgmanExecute to send.
 */
#include "setup/base/progman.h"

#include "platform/system/command_service.h"
#include "platform/system/command_text.h"

namespace vtdsetup {
namespace {

// The service and its topic share this one name, so it is passed twice.
constexpr char kServiceAndTopic[] = "PROGMAN";
constexpr std::chrono::milliseconds kTimeout{1000};

bool Call(const std::string& verb, const std::vector<std::string>& arguments) {
  return ProgmanExecute(platform::FormatCommand({verb, arguments}));
}

}  // namespace

bool ProgmanCreateGroup(const std::string& group, const std::string& groupFile) {
  if (groupFile.empty()) return Call("CreateGroup", {group});
  return Call("CreateGroup", {group, groupFile});
}

bool ProgmanDeleteGroup(const std::string& group) { return Call("DeleteGroup", {group}); }

bool ProgmanShowGroup(const std::string& group, std::int16_t showCommand) {
  return Call("ShowGroup", {group, std::to_string(showCommand)});
}

bool ProgmanReloadGroup(const std::string& group) { return Call("ReloadGroup", {group}); }

bool ProgmanAddItem(const std::string& commandLine, const std::string& item,
                    const std::string& iconFile, std::uint16_t iconIndex) {
  // Without an icon file the index is left out as well, so a given iconIndex has no effect.
  if (iconFile.empty()) return Call("AddItem", {commandLine, item});
  return Call("AddItem", {commandLine, item, iconFile, std::to_string(iconIndex)});
}

bool ProgmanDeleteItem(const std::string& item) { return Call("DeleteItem", {item}); }

bool ProgmanReplaceItem(const std::string& item) { return Call("ReplaceItem", {item}); }

bool ProgmanExit(bool saveGroups) { return Call("ExitProgman", {saveGroups ? "1" : "0"}); }

bool ProgmanExecute(const std::string& command) {
  // Any outcome but Done, whatever its cause, is reported as false.
  return platform::SendCommand({kServiceAndTopic, kServiceAndTopic, command, kTimeout}) ==
         platform::CommandOutcome::Done;
}

}  // namespace vtdsetup

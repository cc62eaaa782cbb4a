#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

// One command for a service of the desktop. command_text.h gives the form of its text.
struct CommandRequest {
  std::string service;
  std::string topic;
  std::string text;
  std::chrono::milliseconds timeout{};
};

enum class CommandOutcome { Done, Refused, TimedOut, NoService };

// Returns once the service has answered. The one service there is, "PROGMAN" with the topic of the
// same name, is the user's DesktopMenu, which answers at once.
CommandOutcome SendCommand(const CommandRequest& request);

// Has `receiver` answer all commands instead; null ends that.
using CommandReceiver = std::function<CommandOutcome(const CommandRequest&)>;
void SetCommandReceiver(CommandReceiver receiver);

}  // namespace platform

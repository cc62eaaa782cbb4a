#include "platform/system/command_service.h"

#include <string_view>
#include <utility>

#include "platform/system/desktop_menu.h"

namespace platform {
namespace {

constexpr std::string_view kMenuService = "PROGMAN";

CommandReceiver& Receiver() {
  static CommandReceiver receiver;
  return receiver;
}

}  // namespace

CommandOutcome SendCommand(const CommandRequest& request) {
  if (Receiver()) return Receiver()(request);
  if (request.service != kMenuService || request.topic != kMenuService) {
    return CommandOutcome::NoService;
  }
  static DesktopMenu menu;
  return menu.Execute(request.text) ? CommandOutcome::Done : CommandOutcome::Refused;
}

void SetCommandReceiver(CommandReceiver receiver) { Receiver() = std::move(receiver); }

}  // namespace platform

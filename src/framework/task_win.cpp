/*
 * Starts the platform's application and runs the task window in it, with its events going to
 * WinEventHandler. Help requests are addressed by the program's base name and an extension from
 * the resources.
 */
#include "framework/task_win.h"

#include <string>

#include "framework/assertion.h"

namespace varnolt {
namespace {

platform::TaskConfig ConfigNamedAfter(std::span<char* const> arguments) {
  const std::string name = arguments.empty() ? "" : arguments.front();
  return {.baseName = name, .appName = name, .title = name};
}

}  // namespace

TaskWin::~TaskWin() {
  // Another task may have been run since, and its pointer must stay.
  if (TheTaskWin == this) TheTaskWin = nullptr;
}

void TaskWin::Run(int argc, char** argv, const platform::TaskConfig* config) {
  // A view of the caller's array, not a copy, so argv must outlast its use.
  arguments_ = {argv, static_cast<std::size_t>(argc)};
  running_ = true;
  // Must be set before platform::Run, as WinEventHandler binds the task window to this object at
  // its create event.
  TheTaskWin = this;
  const platform::Application application(argc, argv);
  platform::Run(config ? *config : ConfigNamedAfter(arguments_), WinEventHandler);
}

String TaskWin::GetAppName() const {
  Require(running_, Assertion::TaskNotRunning);
  return platform::BaseName();
}

void ShowHelp(platform::HelpCommand command, int context) {
  const String extension = LoadResourceString(StringId::HelpExtension);
  platform::ShowHelp({platform::BaseName() + '.' + extension.Str(), command, context});
}

}  // namespace varnolt

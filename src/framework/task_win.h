#pragma once

#include <span>

#include "framework/base_win.h"
#include "platform/gui/application.h"
#include "platform/gui/dialog.h"

namespace varnolt {

// The object of the task window, in which all other windows live.
class TaskWin : public BaseWin {
 public:
  ~TaskWin() override;

  std::string_view ClassName() const override { return "TaskWin"; }

  // Opens the task window and returns once it has been closed. Without a configuration, the first
  // argument gives the names and the title.
  void Run(int argc, char** argv, const platform::TaskConfig* config = nullptr);

  std::span<char* const> Arguments() const { return arguments_; }
  // The program's base name. Only for a task that has been run.
  String GetAppName() const;

 private:
  bool running_ = false;
  std::span<char* const> arguments_;
};

// The task that was run last; null before, and once it has been destroyed.
inline TaskWin* TheTaskWin = nullptr;

// Hands a request to the help viewer, for the help file that bears the program's base name.
void ShowHelp(platform::HelpCommand command, int context = 0);

}  // namespace varnolt

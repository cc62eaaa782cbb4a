#pragma once

#include <string>
#include <string_view>

namespace platform {

// Keeps groups of programs in the user's application menu, as freedesktop.org lays it out: a group
// is a menu folder, an item a .desktop entry. Names are compared without regard to letter case.
//
//   [CreateGroup(name)]  [DeleteGroup(name)]  [ShowGroup(name,how)]  [ReloadGroup(name)]
//   [AddItem(command line,name)]  [AddItem(command line,name,icon file,icon index)]
//   [DeleteItem(name)]  [ReplaceItem(name)]  [ExitProgman(save)]
//
// Items belong to the group created or shown last. "notepad" in a command line stands for the
// program that the desktop opens the file with. The desktop itself decides where a group is stored,
// how it shows and where an item stands in it, so arguments about those are ignored.
class DesktopMenu {
 public:
  // False for a command that is malformed or unknown, or could not be carried out.
  bool Execute(std::string_view command);

 private:
  bool CreateGroup(const std::string& name);
  bool ShowGroup(const std::string& name);
  bool AddItem(std::string_view commandLine, const std::string& name, std::string_view iconFile);

  std::string activeGroup_;
};

}  // namespace platform

#pragma once

#include <string_view>

#include "resources/command.h"

namespace varnolt {

class AbstractWin;

// One item of one window's menus. It only looks at the window, so it is not for keeping.
class MenuItem {
 public:
  MenuItem(const AbstractWin& owner, Command tag) : owner_(&owner), tag_(tag) {}

  Command Tag() const { return tag_; }

  void Check(bool check) const;
  void Enable(bool enable) const;
  void SetText(std::string_view text) const;

 private:
  const AbstractWin* owner_;
  Command tag_;
};

}  // namespace varnolt

/*
 * Changes a menu item through its owner's window, which is asked for at each call, so the owner
 * must still exist then.
 */
#include "framework/menu_item.h"

#include "framework/abstract_win.h"
#include "platform/gui/menu.h"

namespace varnolt {

void MenuItem::Check(bool check) const {
  platform::CheckMenuItem(owner_->GetWindow(), tag_, check);
}

void MenuItem::Enable(bool enable) const {
  platform::EnableMenuItem(owner_->GetWindow(), tag_, enable);
}

void MenuItem::SetText(std::string_view text) const {
  platform::SetMenuText(owner_->GetWindow(), tag_, text);
}

}  // namespace varnolt

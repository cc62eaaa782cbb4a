#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/gui/id.h"
#include "platform/gui/keys.h"

namespace platform {

// A command, a popup (it has items) or a separator (it has no text).
struct MenuEntry {
  Id tag;
  std::string text;  // '&' marks the mnemonic; what follows a tab names the accelerator
  bool enabled = true;
  bool checked = false;
  std::vector<MenuEntry> items;

  MenuEntry Grayed() && {
    enabled = false;
    return std::move(*this);
  }
  MenuEntry Checked() && {
    checked = true;
    return std::move(*this);
  }
};

// Letters match in either case, and punctuation whatever Shift it takes to type.
struct Accelerator {
  KeyStroke stroke;
  Id tag;
};

struct MenuBar {
  std::vector<MenuEntry> menus;
  // The first match wins. It sends nothing while its tag's menu item is disabled.
  std::vector<Accelerator> accelerators;
};

// The tags of the Window menu, which the platform handles itself.
inline constexpr Id kTileTag = 32769;
inline constexpr Id kCascadeTag = 32770;
inline constexpr Id kArrangeIconsTag = 32771;

namespace templates {

inline MenuEntry Item(Id tag, std::string text) { return {.tag = tag, .text = std::move(text)}; }

inline MenuEntry Separator() { return {}; }

template <typename... Entries>
MenuEntry Popup(std::string text, Entries... entries) {
  MenuEntry popup{.text = std::move(text)};
  (popup.items.push_back(std::move(entries)), ...);
  return popup;
}

}  // namespace templates
}  // namespace platform

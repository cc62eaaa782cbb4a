/*
 * Holds the main menu bar to its own accelerator table: where an item's text names a key after a
 * tab, the first accelerator with that stroke must carry the item's tag.
 */
#include "resources/menus.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "resources/command.h"

namespace platform {
namespace {

// From the way a menu item names it: "Ctrl+Del", "Shift+F4", "+".
KeyStroke StrokeNamed(std::string_view name) {
  // A prefix is taken off and the rest read again, so "Ctrl+Shift+F4" becomes Ctrl(Shift(F4)) and
  // "Ctrl++" still finds the plus key.
  if (name.starts_with("Ctrl+")) return Ctrl(StrokeNamed(name.substr(5)));
  if (name.starts_with("Shift+")) return Shift(StrokeNamed(name.substr(6)));
  if (name.starts_with("Alt+")) return Alt(StrokeNamed(name.substr(4)));
  // Goes before the test for F, since a lone "F" is the letter key and would leave std::stoi
  // nothing to read.
  if (name.size() == 1) return name.front();
  if (name.starts_with('F')) {
    // Counts on consecutive values for the function keys: F4 is F1 + 4 - 1.
    return static_cast<Key>(static_cast<int>(Key::F1) + std::stoi(std::string(name.substr(1))) - 1);
  }
  const std::map<std::string_view, Key> named{
      {"Esc", Key::Escape},      {"Enter", Key::Enter},       {"Del", Key::Delete},
      {"left arrow", Key::Left}, {"right arrow", Key::Right}, {"up arrow", Key::Up},
      {"down arrow", Key::Down}};
  return named.at(name);
}

void ExpectKeysToSendTheirItems(const std::vector<MenuEntry>& entries,
                                const std::vector<Accelerator>& table) {
  for (const MenuEntry& entry : entries) {
    ExpectKeysToSendTheirItems(entry.items, table);
    const std::size_t tab = entry.text.find('\t');
    // Exit's key is the window manager's.
    if (tab == std::string::npos || entry.tag == Id(varnolt::Command::Exit)) continue;
    // The search stops at the first match, so a stroke listed twice passes for the earlier tag
    // alone.
    const auto first =
        std::ranges::find(table, StrokeNamed(entry.text.substr(tab + 1)), &Accelerator::stroke);
    EXPECT_TRUE(first != table.end() && first->tag == entry.tag) << entry.text;
  }
}

TEST(MainMenuBar, EveryKeyThatAnItemNamesSendsThatItem) {
  const MenuBar bar = varnolt::MainMenuBar();
  ExpectKeysToSendTheirItems(bar.menus, bar.accelerators);
}

}  // namespace
}  // namespace platform

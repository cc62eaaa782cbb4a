/*
 * Builds the task window's menu bar from a tree of menu entries and keeps the two in step. Each
 * window's peer holds its own tree, which is the truth about text, enabling and check marks; the
 * free functions read and change that tree by tag. A change reaches the bar only if the window is
 * the current command target, and ShowState copies a whole tree to the bar. Clicks go the other
 * way, from an action to the listener with the command's tag.
 */
#include "platform/gui/qt/menu_view.h"

#include <algorithm>
#include <utility>

#include "platform/gui/menu.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/task_peer.h"

namespace platform {
namespace {

constexpr int kLastMnemonicDigit = 9;

// Null for a closed window, a window without menus or an unknown tag; callers treat all three
// alike.
MenuEntry* EntryOf(Window window, Id tag) {
  Peer* peer = FindPeer(window);
  return peer && peer->Menus() ? FindEntry(*peer->Menus(), tag) : nullptr;
}

template <typename Value>
void Change(Window window, Id tag, Value MenuEntry::*field, Value value) {
  MenuEntry* entry = EntryOf(window, tag);
  // An unchanged value ends here, so repeated calls cost no update of the bar.
  if (!entry || entry->*field == value) return;
  entry->*field = std::move(value);
  TaskPeer* task = TaskPeer::Current();
  if (task && task->CommandTarget() == window) task->Bar().ShowState(*entry);
}

}  // namespace

// Searches depth first and returns the first match. The pointer goes into the vectors, so it holds
// only until they are changed in size.
MenuEntry* FindEntry(std::vector<MenuEntry>& menus, Id tag) {
  if (tag == kNoId) return nullptr;
  for (MenuEntry& entry : menus) {
    if (entry.tag == tag) return &entry;
    if (MenuEntry* inner = FindEntry(entry.items, tag)) return inner;
  }
  return nullptr;
}

MenuView::MenuView(const std::vector<MenuEntry>& menus, bool withWindowMenu, Listener listener)
    : listener_(std::move(listener)) {
  setNativeMenuBar(false);
  // A right click is not handed on to the parent widget either.
  setContextMenuPolicy(Qt::PreventContextMenu);
  for (const MenuEntry& menu : menus) AddEntry(*this, menu);
  if (withWindowMenu) AddWindowMenu();
}

// An entry with items becomes a popup, one without text a separator, and any other a command. Only
// commands enter commands_, and they must do so before ShowState, which looks them up there.
void MenuView::AddEntry(QWidget& parent, const MenuEntry& entry) {
  if (!entry.items.empty()) {
    auto* popup = new QMenu(ToQt(entry.text), &parent);
    popup->setEnabled(entry.enabled);
    parent.addAction(popup->menuAction());
    for (const MenuEntry& item : entry.items) AddEntry(*popup, item);
    return;
  }
  auto* action = new QAction(&parent);
  parent.addAction(action);
  if (entry.text.empty()) return action->setSeparator(true);
  const int tag = entry.tag.value;
  action->setData(tag);
  commands_[tag] = action;
  ShowState(entry);
  connect(action, &QAction::triggered, this, [this, action, tag] {
    // An action is checkable only while checked, so this undoes the toggle. It comes before the
    // listener, whose handler may change the mark itself.
    action->setChecked(action->isCheckable());  // Qt has just toggled it
    listener_(tag);
  });
}

void MenuView::AddWindowMenu() {
  using namespace templates;
  // With two or more menus the new one goes before the last: A, B, C becomes A, B, Window, C. A
  // single menu stays first.
  QAction* last = actions().size() > 1 ? actions().constLast() : nullptr;
  AddEntry(*this, Popup("&Window", Item(kTileTag, "&Tile"), Item(kCascadeTag, "&Overlap"),
                        Item(kArrangeIconsTag, "Arrange &Icons"), Separator()));
  QMenu* menu = actions().constLast()->menu();
  if (last) insertMenu(last, menu);
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { ListDocuments(*menu); });
}

void MenuView::ListDocuments(QMenu& menu) {
  // The list is rebuilt each time the menu is about to show; deleting an old action also takes it
  // out of the menu.
  qDeleteAll(std::exchange(documentItems_, {}));
  std::vector<Window> documents = DocumentWindows();
  // Handles are given out in rising order, so this is the order of creation.
  std::ranges::sort(documents, {}, &Window::handle);
  int number = 0;
  for (const Window document : documents) {
    ++number;
    const QString prefix = QString(number <= kLastMnemonicDigit ? "&%1 " : "%1 ").arg(number);
    // Doubling shows an ampersand in a title as such: "R&D" as the third document gives "&3 R&&D".
    // From the tenth on, numbers have no mnemonic.
    QAction* item = menu.addAction(prefix + ToQt(GetTitle(document)).replace("&", "&&"));
    item->setCheckable(document == GetFrontWindow());
    item->setChecked(true);
    connect(item, &QAction::triggered, this, [document] { SetFrontWindow(document); });
    documentItems_.append(item);
  }
}

void MenuView::ShowState(const std::vector<MenuEntry>& menus) {
  for (const MenuEntry& entry : menus) ShowState(entry);
}

void MenuView::ShowState(const MenuEntry& entry) {
  const auto found = commands_.find(entry.tag.value);
  // Popups and separators are not in commands_, so the search goes on into their items, if there
  // are any.
  if (found == commands_.end()) return ShowState(entry.items);
  QAction& action = *found->second;
  action.setText(ToQt(entry.text));
  action.setEnabled(entry.enabled);
  // Only a checked item has a box, so that plain commands show none.
  action.setCheckable(entry.checked);
  action.setChecked(entry.checked);
}

void EnableMenuItem(Window window, Id tag, bool enable) {
  Change(window, tag, &MenuEntry::enabled, enable);
}

void CheckMenuItem(Window window, Id tag, bool check) {
  Change(window, tag, &MenuEntry::checked, check);
}

void SetMenuText(Window window, Id tag, std::string_view text) {
  // The value must have the field's exact type, hence the std::string.
  Change(window, tag, &MenuEntry::text, std::string(text));
}

bool IsMenuItemEnabled(Window window, Id tag) {
  const MenuEntry* entry = EntryOf(window, tag);
  return entry && entry->enabled;
}

bool IsMenuItemChecked(Window window, Id tag) {
  const MenuEntry* entry = EntryOf(window, tag);
  return entry && entry->checked;
}

// Comes from the window's own tree, mnemonic marks included, whether or not the bar shows that
// window. Empty if there is no such item.
std::string GetMenuText(Window window, Id tag) {
  const MenuEntry* entry = EntryOf(window, tag);
  return entry ? entry->text : std::string();
}

}  // namespace platform

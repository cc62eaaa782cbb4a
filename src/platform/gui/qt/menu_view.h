#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QMenuBar>

#include "platform/gui/menu_template.h"

namespace platform {

// Null when no item has the tag.
MenuEntry* FindEntry(std::vector<MenuEntry>& menus, Id tag);

// The task window's menu bar. Its items stay the same; their state is one window's at a time. Each
// command's action holds its tag as data.
class MenuView : public QMenuBar {
 public:
  using Listener = std::function<void(int tag)>;

  MenuView(const std::vector<MenuEntry>& menus, bool withWindowMenu, Listener listener);

  void ShowState(const std::vector<MenuEntry>& menus);
  void ShowState(const MenuEntry& entry);

 private:
  void AddEntry(QWidget& parent, const MenuEntry& entry);
  void AddWindowMenu();
  void ListDocuments(QMenu& menu);

  Listener listener_;
  std::map<int, QAction*> commands_;
  QList<QAction*> documentItems_;
};

}  // namespace platform

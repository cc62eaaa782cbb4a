/*
 * Works the menu bar by item tags. A search from the bar down through the popups gives the path to
 * an item, and both the queries and PickMenu start from that path. The queries read the live
 * actions, so they show the state of the moment, while PickMenu clicks its way along the path and
 * waits for each popup before it clicks inside. An unknown tag fails the test during the search,
 * and the methods then return an empty or false result.
 */
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/task_peer.h"
#include "support/window/driver.h"
#include "support/window/user_input.h"

namespace platform {
namespace {

// Unless the pointer's move onto its entry has opened it, a submenu opens from a timer after the
// click there.
constexpr int kSubmenuTimeoutMs = 1000;

// The timer is more than a deadline: WaitForMoreEvents blocks until something happens, and the
// timer makes sure that something does. The caller must check whether the menu is shown, since
// this returns either way.
void WaitUntilShown(const QMenu& menu) {
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(kSubmenuTimeoutMs);
  while (!menu.isVisible() && deadline.isActive()) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// The popups that lead to the item, then the item; empty when there is none.
QList<QAction*> PathTo(const QWidget& menu, Id tag) {
  // Depth first, and the first match wins. For an item in a submenu the result is the title in the
  // bar, the submenu's entry and the item, in that order.
  for (QAction* action : menu.actions()) {
    if (action->data() == tag.value) return {action};
    QList<QAction*> path = action->menu() ? PathTo(*action->menu(), tag) : QList<QAction*>();
    if (!path.isEmpty()) return QList{action} + path;
  }
  return {};
}

// An empty path has already failed the test, so callers just return. A path that is not empty also
// means that there is a task window, which is why they may then use TaskPeer::Current() unchecked.
QList<QAction*> PathTo(Id tag) {
  const TaskPeer* task = TaskPeer::Current();
  QList<QAction*> path = task ? PathTo(task->Bar(), tag) : QList<QAction*>();
  if (path.isEmpty()) ADD_FAILURE() << "No menu item has the tag " << tag.value << '.';
  return path;
}

void CollectEnabled(const QWidget& menu, std::vector<int>& tags) {
  for (const QAction* action : menu.actions()) {
    // Skips the entries of a disabled popup too, since the user cannot reach them.
    if (!action->isEnabled()) continue;
    if (action->menu()) CollectEnabled(*action->menu(), tags);
    // Separators and other entries without a tag have no valid data.
    if (action->data().isValid()) tags.push_back(action->data().toInt());
  }
}

}  // namespace

void Driver::PickMenu(Id tag) {
  const QList<QAction*> path = PathTo(tag);
  if (path.isEmpty()) return;
  // Checked before the first click, so that a failure leaves no menu open.
  ASSERT_TRUE(path.last()->isEnabled()) << "Menu item \"" << MenuText(tag) << "\" is disabled.";
  QMenuBar& bar = TaskPeer::Current()->Bar();
  user::Click(bar, user::OnScreen(bar, bar.actionGeometry(path.first()).center()));
  // Each round clicks path[step] in the popup of the action before it. With three actions, round 1
  // opens the submenu and round 2 clicks the item. An item right in the bar has a path of one, and
  // the click above was enough.
  for (qsizetype step = 1; step < path.size(); ++step) {
    QMenu& menu = *path[step - 1]->menu();
    WaitUntilShown(menu);
    ASSERT_TRUE(menu.isVisible()) << "Menu \"" << FromQt(menu.title()) << "\" does not open.";
    user::Click(menu, user::OnScreen(menu, menu.actionGeometry(path[step]).center()));
  }
}

bool Driver::IsMenuEnabled(Id tag) const {
  const QList<QAction*> path = PathTo(tag);
  return !path.isEmpty() && path.last()->isEnabled();
}

bool Driver::IsMenuChecked(Id tag) const {
  const QList<QAction*> path = PathTo(tag);
  return !path.isEmpty() && path.last()->isChecked();
}

std::string Driver::MenuText(Id tag) const {
  const QList<QAction*> path = PathTo(tag);
  return path.isEmpty() ? std::string() : FromQt(path.last()->text());
}

std::vector<std::string> Driver::MenuTitles() const {
  std::vector<std::string> titles;
  if (const TaskPeer* task = TaskPeer::Current()) {
    for (const QAction* menu : task->Bar().actions()) titles.push_back(FromQt(menu->text()));
  }
  return titles;
}

Point Driver::MenuTitleOnScreen(Id tag) const {
  const QList<QAction*> path = PathTo(tag);
  if (path.isEmpty()) return {};
  const QMenuBar& bar = TaskPeer::Current()->Bar();
  return FromQt(user::OnScreen(bar, bar.actionGeometry(path.first()).center()));
}

std::vector<int> Driver::EnabledMenuTags() const {
  std::vector<int> tags;
  if (const TaskPeer* task = TaskPeer::Current()) CollectEnabled(task->Bar(), tags);
  return tags;
}

// Any open popup counts, not just one that belongs to the bar.
bool Driver::IsInMenu() const {
  const TaskPeer* task = TaskPeer::Current();
  return QApplication::activePopupWidget() || (task && task->Bar().hasFocus());
}

// QMdiSubWindow grabs the mouse while it follows the pointer in this way, so the class of the
// grabber tells.
bool Driver::IsMovingADocument() const {
  return qobject_cast<const QMdiSubWindow*>(QWidget::mouseGrabber()) != nullptr;
}

}  // namespace platform

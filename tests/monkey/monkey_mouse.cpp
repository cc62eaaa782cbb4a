/*
 * Chooses points on the screen and clicks, scrolls and drags there. The functions that return a
 * Spot turn dice rolls into a window and a point in it, mostly where something is to be hit. The
 * actions announce such spots through Describe and pass them to the driver. Zooming and the drags
 * of items and from the shelf all end in Drag, which keeps the button down while DisturbDrag may
 * interfere.
 */
#include <array>

#include <gtest/gtest.h>

#include "monkey/monkey.h"
#include "resources/dialogs/bars.h"
#include "support/app/tree_view_check.h"
#include "wind/shelf_control.h"

namespace varnolt {
namespace {

using platform::GetClientRect;
using platform::GetFrontWindow;
using platform::Held;
using platform::MouseButton;

constexpr int kItemGap = 12;

// An item counts if its point from PointOn lies in the client area, so one that shows only in part
// may be missing. The pointers belong to the view and hold only as long as its nodes do.
std::vector<const ViewNode*> ItemsInSight(const ViewPort& view) {
  std::vector<const ViewNode*> items;
  const platform::Rect client = GetClientRect(view.GetWindow());
  for (const ViewNode* root : view.RootViewNodes()) {
    for (const ViewNode* item : root->Subtree()) {
      if (!item->IsElided() && client.Contains(PointOn(view, *item))) items.push_back(item);
    }
  }
  return items;
}

}  // namespace

Monkey::Spot Monkey::SpotIn(Window window) {
  const platform::Rect client = GetClientRect(window);
  // Below leaves out its bound, so the point stays inside the client area.
  return {window, {dice_.Below(client.Width()), dice_.Below(client.Height())}};
}

Monkey::Spot Monkey::SpotInDocument(Window window) {
  const auto* view = dynamic_cast<const ViewPort*>(BaseWin::FromWindow(window));
  const auto items = view ? ItemsInSight(*view) : std::vector<const ViewNode*>();
  // A window that is no ViewPort yields no items and gets a random point, and without a window the
  // point lies in the program's own. Past this line the view is not null, since items come only
  // from a view.
  if (items.empty() || dice_.Percent(5)) return SpotIn(window ? window : app.GetWindow());

  const ViewNode& item = *dice_.OneOf(items);
  if (dice_.Percent(50)) return {window, PointOn(*view, item)};
  const Direction side =
      dice_.OneOf(std::array{Direction::Up, Direction::Down, Direction::Left, Direction::Right});
  platform::Point point = PointOn(*view, item, side);
  // Counted over the spots that aim at an item, half take its plain point, 35 percent a point on
  // one side, and 15 percent one shifted by up to 12 pixels each way.
  if (dice_.Percent(30)) {
    point = point +
            platform::Point{dice_.Between(-kItemGap, kItemGap), dice_.Between(-kItemGap, kItemGap)};
  }
  return {window, point};
}

// The small shelf lacks some of the items.
Monkey::Spot Monkey::SpotOnShelf(int item) {
  const Window shelf = app.Shelf()->GetWindow();
  const Window control = platform::GetControl(shelf, item);
  return control ? Spot{control, GetClientRect(control).Center()} : SpotIn(shelf);
}

// One of the first few, so that full ones are met again.
Monkey::Spot Monkey::CellSpot() {
  const Window shelf = app.Shelf()->GetWindow();
  const auto* grid = ControlOfDialogItem<ShelfControl>(shelf, shelf_item::kGrid);
  if (!grid) return SpotIn(shelf);
  // If the nearest cell is 8, the spot lies in one of the cells 8 to 11.
  const int cell = grid->NearestCell({}) + dice_.Below(4);
  return {ShelfItem(shelf_item::kGrid), grid->CellRect(cell).Center()};
}

// Out of 100 rolls 10 go to a cell, 7 to the trash can, 3 to the program's window, 25 to some
// document and 55 to the front one. Without a front window, rolls from 17 up end at the program's
// window, before a document is drawn from the list.
Monkey::Spot Monkey::DragTarget() {
  const int choice = dice_.Below(100);
  if (choice < 10) return CellSpot();
  if (choice < 17) return SpotOnShelf(shelf_item::kTrashCan);
  if (choice < 20 || !GetFrontWindow()) return SpotIn(app.GetWindow());
  return SpotInDocument(choice < 45 ? dice_.OneOf(platform::DocumentWindows()) : GetFrontWindow());
}

Held Monkey::AnyHeld() {
  return {.shift = dice_.Percent(8),
          .control = dice_.Percent(35),
          .button = dice_.Percent(4) ? MouseButton::Right : MouseButton::Left};
}

// A control is named by its id and another window by its title. The left button goes without
// saying, so a note may end in "control 5, Ctrl, right button".
std::string Monkey::Describe(const Spot& spot, Held held) {
  const bool isControl = platform::IsControl(platform::GetWindowType(spot.window));
  return testing::PrintToString(spot.point) + " of " +
         (isControl ? "control " + std::to_string(platform::GetControlId(spot.window))
                    : platform::GetTitle(spot.window)) +
         (held.shift ? ", Shift" : "") + (held.control ? ", Ctrl" : "") +
         (held.button == MouseButton::Left ? "" : ", right button");
}

void Monkey::ClickItem() {
  const Spot spot = SpotInDocument(GetFrontWindow());
  Announce("click " + Describe(spot));
  driver.Click(spot.window, spot.point);
}

void Monkey::ClickAnywhere() {
  const Spot spot = dice_.Percent(40)
                        ? SpotOnShelf(dice_.Between(shelf_item::kGrid, shelf_item::kScrollRight))
                        : SpotIn(app.GetWindow());
  const Held held = AnyHeld();
  Announce("click " + Describe(spot, held));
  driver.Click(spot.window, spot.point, held);
}

// 8 percent go to the status bar, 17 to any target of a drag, and 75 to the front document.
void Monkey::DoubleClick() {
  const int choice = dice_.Below(100);
  const Spot spot = choice < 8    ? SpotIn(app.StatusBar()->GetWindow())
                    : choice < 25 ? DragTarget()
                                  : SpotInDocument(GetFrontWindow());
  Announce("double-click " + Describe(spot));
  driver.DoubleClick(spot.window, spot.point);
}

void Monkey::Scroll() {
  const Window window = GetFrontWindow();
  if (!window) return;
  if (dice_.Percent(50)) {
    const int notches = dice_.Between(-5, 5);
    Announce("wheel " + std::to_string(notches));
    return driver.Wheel(window, notches, AnyHeld());
  }
  const auto bar = static_cast<platform::ScrollBar>(dice_.Below(2));
  // Leaves before the announcement, so that the trail holds no scroll that did not take place.
  if (!driver.CanScroll(window, bar)) return;
  const int action = dice_.Between(1, static_cast<int>(ScrollAction::Thumb));
  Announce("scroll action " + std::to_string(action));
  const platform::ScrollRange range = platform::GetScrollRange(window, bar);
  driver.Scroll(window, bar, static_cast<ScrollAction>(action),
                dice_.Between(range.min, range.max));
}

void Monkey::Zoom() {
  if (!app.FrontView()) return;
  // The command comes first, as the drag after it is what marks the area to enlarge.
  Pick(Command::ZoomIn);
  const Spot corner = SpotInDocument(GetFrontWindow());
  Spot other = SpotIn(corner.window);
  // These drags end 0 to 8 pixels right of and below the corner, so tiny and even empty areas
  // occur.
  if (dice_.Percent(30))
    other.point = corner.point + platform::Point{dice_.Below(9), dice_.Below(9)};
  Drag(corner, other);
}

void Monkey::DragItem() {
  const Spot from = SpotInDocument(GetFrontWindow());
  Drag(from, DragTarget());
}

void Monkey::DragFromShelf() {
  const Spot from = dice_.Percent(30)
                        ? CellSpot()
                        : SpotOnShelf(dice_.Between(shelf_item::kOne, shelf_item::kExclusion));
  Drag(from, DragTarget());
}

// Drop gets the same keys and button as BeginDrag, so that the button that went down is the one
// that comes up. About one drag in eight is disturbed, and a disturbance may be followed by more.
void Monkey::Drag(const Spot& from, const Spot& to) {
  const Held held = AnyHeld();
  Announce("drag " + Describe(from, held) + " to " + Describe(to));
  driver.BeginDrag(from.window, from.point, to.window, to.point, held);
  while (dice_.Percent(12)) DisturbDrag();
  driver.Drop(held);
}

void Monkey::DisturbDrag() {
  // An earlier disturbance may have opened a menu or ended the program's window, and then there is
  // nothing to point at.
  if (driver.IsInMenu() || !platform::TaskWindow()) return;
  // Drawn ahead of the switch, so it uses up dice even in the cases that ignore it.
  const Spot spot = DragTarget();
  switch (dice_.Below(7)) {
    case 0: return Wait();
    case 1: return PressAnyKey();
    case 2: return Press(Ctrl('Z'));
    case 3:
      if (!GetFrontWindow()) return;
      Announce("wheel during the drag");
      return driver.Wheel(GetFrontWindow(), dice_.Between(-5, 5));
    case 4:
      Announce("right button during the drag at " + Describe(spot));
      driver.MouseDown(spot.window, spot.point, {.button = MouseButton::Right});
      // The release goes to the program's window, so it does not depend on the window of the press
      // still being there.
      return driver.MouseUp(app.GetWindow(), {}, {.button = MouseButton::Right});
    // Rolls 5 and 6 both land here, which makes a further move the likeliest disturbance.
    default:
      Announce("drag on to " + Describe(spot));
      return driver.MouseMove(spot.window, spot.point);
  }
}

}  // namespace varnolt

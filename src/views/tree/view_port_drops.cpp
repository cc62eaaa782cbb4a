/*
 * Judges a drag while it moves over the view and carries out the drop at its end. OnDragOver finds
 * the target and stores the verdict, cursor and refusal in dragOver_. OnDrop acts on that stored
 * state alone, without looking at the pointer again. A bare occurrence indicator changes the
 * target's occurrence, while other objects are inserted on the side of the box nearest the
 * pointer.
 */
#include <algorithm>
#include <utility>

#include "platform/gui/application.h"
#include "views/layout/view_tree.h"
#include "views/tree/view_port.h"

namespace varnolt {
namespace {

// An indicator with no content sets the target's occurrence, where other objects are inserted.
bool IsBareIndicator(const ShadowNode& object) {
  return IsOccurrenceItem(&object) && !object.FirstChild();
}

// The box of an item together with that of its occurrence indicator.
Rect BoxOfUnit(const ViewNode& item) {
  Rect outer = OccurrenceItemOf(&item)->GetBox();
  // An inner box without area is left out, so that its position cannot stretch the union.
  const Rect inner = PlacedContentOf(&item)->GetBox();
  return inner.HasArea() ? outer.Union(inner) : outer;
}

CursorId CursorFor(Direction side) {
  switch (side) {
    case Direction::Up: return CursorId::DropAbove;
    case Direction::Down: return CursorId::DropBelow;
    case Direction::Right: return CursorId::DropRight;
    case Direction::Left: return CursorId::DropLeft;
  }
  return CursorId::None;
}

}  // namespace

// Splits the box along diagonals from its corners. A box of 100 by 20 at the origin has its middle
// line from (10, 10) to (90, 10). The point (4, 12) is 6 left of it and within 4 to 16 vertically,
// so it gives Left. (4, 2) lies outside that wedge and gives Up, and (50, 12) gives Down.
Direction SideOfBox(Rect box, Point point) {
  // The two ends of the middle line.
  const int thickness = std::min(box.Width(), box.Height());
  const Point first = box.TopLeft() + Point(thickness / 2, thickness / 2);
  const Point last = first + Point(box.Width() - thickness, box.Height() - thickness);
  const auto inWedge = [&](int distance) {
    return point.V() >= first.V() - distance && point.V() <= last.V() + distance;
  };
  if (point.H() < first.H() && inWedge(first.H() - point.H())) return Direction::Left;
  if (point.H() >= last.H() && inWedge(point.H() - last.H())) return Direction::Right;
  return point.V() >= first.V() ? Direction::Down : Direction::Up;
}

CursorId ViewPort::OnDragOver(unsigned serial, Point screenPoint, const ShadowNode& object,
                              bool moving) {
  // A new serial means a new drag, perhaps with another object, so the old target is not carried
  // over.
  if (std::exchange(dragOver_.serial, serial) != serial) dragOver_.ForgetTarget();
  const Point world = Mapping().DeviceToWorldPoint(FromPlatform(
      platform::TranslatePoint(platform::ScreenWindow(), GetWindow(), ToPlatform(screenPoint))));

  // The target is kept while the pointer stays in its box. One found through the gap around a box
  // does not contain the point, so it is looked up again on each call.
  if (!dragOver_.target || !dragOver_.target->GetBox().Contains(world)) {
    dragOver_.ForgetTarget();
    dragOver_.target = HitTest(world, false);
  }
  if (!dragOver_.target) return CursorId::None;

  if (IsBareIndicator(object)) {
    JudgeOccurrenceDrop(world, object);
  } else {
    JudgeInsertionDrop(world, object, moving);
  }
  return dragOver_.cursor;
}

void ViewPort::JudgeOccurrenceDrop(Point world, const ShadowNode& object) {
  const ViewNode& target = *dragOver_.target;
  const ModelNode* indicator = object.ModelNode();
  // Moved onto itself, an indicator would just vanish.
  const bool barred = target.ModelNode() == indicator || target.IsFolded() ||
                      IsNodeLocked(ItemReadOnlyState(&target));
  const RuleResult rule =
      barred ? RuleResult::Refuse() : CheckOccurrenceRule(target.ModelNode(), indicator->Kind());
  // HitTest also accepts the gap around a box, but an indicator must be dropped on the box itself.
  const bool accepted = rule.allowed && target.GetBox().Contains(world);
  dragOver_.cursor = accepted ? CursorId::DropHere : CursorId::None;
  dragOver_.refusal = rule.reason.value_or(StringId::None);
}

void ViewPort::JudgeInsertionDrop(Point world, const ShadowNode& object, bool moving) {
  const Direction side = SideOfBox(BoxOfUnit(*dragOver_.target), world);
  // On an unchanged side the earlier verdict stands, which spares the rule check on every small
  // movement.
  if (std::exchange(dragOver_.side, side) == side) return;
  const RuleResult rule =
      CanInsertAt(dragOver_.target.Get(), &object, ModeForDirection(side), moving);
  dragOver_.cursor = rule.allowed ? CursorFor(side) : CursorId::None;
  dragOver_.refusal = rule.reason.value_or(StringId::None);
}

bool ViewPort::OnDrop(const ShadowNode& object) {
  // Taken out before the edit, because laying out the tree makes dragOver_ forget its target. The
  // copy still holds the target and side.
  const DragOverState drop = std::exchange(dragOver_, {});
  bool done = false;
  if (drop.target && drop.cursor != CursorId::None) {
    // A drop with a side is an insertion; one without a side sets the occurrence.
    done = drop.side ? InsertOrMoveAt(drop.target.Get(), &object, ModeForDirection(*drop.side))
                     : Model().SetOccurrence(drop.target->ModelNode(), object.ModelNode()->Kind());
    MarkIfModified();
  }
  // Also reached when the insertion is taken back because the user cancelled naming the new
  // element.
  if (!done) platform::Beep();
  return done;
}

}  // namespace varnolt

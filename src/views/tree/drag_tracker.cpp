/*
 * Turns mouse events in a tree view into selections, expansions and drags. A press only notes the
 * item under it; the drag begins once the mouse has left that item, and from then on the moves ask
 * the application for feedback, which the cursor shows. The release of the button drops what is
 * dragged, accepted or not according to the cursor shown last.
 */
#include "views/tree/drag_tracker.h"

#include <utility>

#include "platform/gui/application.h"
#include "views/app_services.h"
#include "views/layout/view_tree.h"
#include "views/tree/view_port.h"

namespace varnolt {

bool DragTracker::OnButtonDown(const MouseEvent& mouse) {
  Abandon();
  // Release clears picked_ when the button goes up, while pressed_ stays for OnDoubleClick to
  // compare with.
  pressed_ = picked_ = ItemAt(mouse);
  move_ = !mouse.control;
  trap_.emplace(View().GetWindow());
  return false;
}

bool DragTracker::OnMouseMove(const MouseEvent& mouse) {
  if (!dragged_ && MayDragPickedItem() && !IsOnPickedItem(mouse)) BeginDrag();
  if (!cursor_) return false;

  const platform::Point screenPoint = platform::TranslatePoint(
      View().GetWindow(), platform::ScreenWindow(), ToPlatform(mouse.point));
  const CursorId feedback = TheApp().DragOver(FromPlatform(screenPoint));
  // No feedback counts as a refusal, which Drop reads back from the cursor.
  cursor_->Show(feedback == CursorId::None ? CursorId::NoDrop : feedback);
  return false;
}

bool DragTracker::OnButtonUp(const MouseEvent& mouse) {
  if (IsOnPickedItem(mouse)) View().ChangeSelection(picked_.Get());
  if (dragged_) Drop();
  Release();
  return false;
}

bool DragTracker::OnDoubleClick(const MouseEvent& mouse) {
  ViewNode* item = ItemAt(mouse);
  if (!item || item != pressed_.Get()) return false;
  View().ChangeSelection(item);
  if (item->HitTest(WorldPoint(mouse)) == kInsideBox &&
      View().ExpandNode(item, ExpandMode::Toggle)) {
    View().Relayout(true);
  }
  return false;
}

void DragTracker::Abandon() {
  // BeginDrag passed the application a reference to this tree, so it is held until Drop has
  // returned.
  if (const auto dragged = Release()) TheApp().Drop(false, &View().Model());
}

Point DragTracker::WorldPoint(const MouseEvent& mouse) const {
  return View().Mapping().DeviceToWorldPoint(mouse.point);
}

ViewNode* DragTracker::ItemAt(const MouseEvent& mouse) const {
  return OccurrenceItemOf(View().HitTest(WorldPoint(mouse), true));
}

bool DragTracker::IsOnPickedItem(const MouseEvent& mouse) const {
  if (!picked_) return false;
  const Point world = WorldPoint(mouse);
  return picked_->BoxOutcode(world) == kInsideBox ||
         PlacedContentOf(picked_.Get())->BoxOutcode(world) == kInsideBox;
}

bool DragTracker::MayDragPickedItem() const {
  if (!picked_ || picked_->IsEllipsis()) return false;
  // A locked item can still be copied, only not moved.
  return !move_ || !IsNodeLocked(ItemReadOnlyState(picked_.Get()));
}

void DragTracker::BeginDrag() {
  dragged_ = BuildShadowTree(picked_.Get());
  cursor_.emplace(View().GetWindow());
  TheApp().BeginDrag(*dragged_, &View().Model(), move_);
}

void DragTracker::Drop() {
  // Read before Release, which takes the cursor away.
  const bool accepted = cursor_ && cursor_->Shown() != CursorId::NoDrop;
  const std::unique_ptr<ShadowNode> dragged = Release();
  ModelNode* source = dragged->ModelNode();
  const bool removesSource = move_ && !source->IsDefinition();

  Model& model = View().Model();
  if (!accepted) {
    platform::Beep();
    TheApp().Drop(false, &model);
    return;
  }
  // Whatever the target and the source record in this model is undone and redone as one step.
  const UndoGroup group(model.Journal());
  if (!TheApp().Drop(true, &model)) return;
  if (removesSource) {
    model.RemoveSubtree(source);
  } else {
    model.RecordCheckpoint();
  }
  View().MarkIfModified();
}

std::unique_ptr<ShadowNode> DragTracker::Release() {
  picked_ = nullptr;
  trap_.reset();
  cursor_.reset();
  // Moving leaves dragged_ null, by which the other methods tell that no drag is under way.
  return std::move(dragged_);
}

}  // namespace varnolt

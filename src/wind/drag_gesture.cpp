/*
 * Filters the flags of a control's mouse event and follows the press and the drag from one event
 * to the next. A drag flag that outlives the two clearing steps is what starts or ends the drag,
 * so they must run first.
 */
#include "wind/drag_gesture.h"

#include "framework/platform_types.h"

namespace varnolt {

void DragGesture::OnMouse(bool draggable) {
  if (draggable && control_.HasEvent(EvLeftDown)) SetPressed(true);
  if (!pressed_) control_.ClearEvents(EvDragStart | EvDragging);
  // Goes by the state before this event: of the drag flags, the starting event keeps only
  // EvDragStart, and the release keeps EvDragEnd for the parent.
  control_.ClearEvents(dragging_ ? EvDragStart : EvDragging | EvDragEnd);

  if (control_.HasEvent(EvDragStart)) StartDrag();
  if (control_.HasEvent(EvDragEnd)) EndDrag();
  if (control_.HasEvent(EvLeftUp)) SetPressed(false);
}

void DragGesture::Cancel() {
  SetPressed(false);
  if (!dragging_) return;
  EndDrag();
  control_.NotifyDragCalledOff();
}

void DragGesture::SetDragCursor(CursorId cursor) {
  if (cursor == dragCursor_) return;
  dragCursor_ = cursor;
  if (dragging_) ShowDragCursor();
}

void DragGesture::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  control_.Invalidate();
}

void DragGesture::StartDrag() {
  savedCursor_ = platform::GetCursor(control_.GetWindow());
  dragging_ = true;
  ShowDragCursor();
}

void DragGesture::EndDrag() {
  dragging_ = false;
  platform::SetCursor(control_.GetWindow(), savedCursor_);
}

void DragGesture::ShowDragCursor() const {
  const platform::Cursor cursor = ToPlatform(dragCursor_);
  platform::SetCursor(control_.GetWindow(),
                      cursor == platform::kArrowCursor ? savedCursor_ : cursor);
}

}  // namespace varnolt

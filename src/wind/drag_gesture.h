#pragma once

#include "resources/pictures.h"
#include "wind/custom_control.h"

namespace varnolt {

// The press and the drag of a control that things are dragged out of. It lets through only the drag
// flags of a drag that began with a left press on something draggable, so the parent sees one start
// and one end, and it shows the drag cursor in between.
class DragGesture {
 public:
  explicit DragGesture(CustomControl& control) : control_(control) {}

  bool IsPressed() const { return pressed_; }

  // Call from the control's OnMouse. `draggable` says whether a press at this point counts.
  void OnMouse(bool draggable);
  // Ends the press and the drag without a release; the parent hears that the drag was called off.
  void Cancel();
  // With no cursor, a drag shows the one from before it began.
  void SetDragCursor(CursorId cursor);

 private:
  void SetPressed(bool pressed);
  void StartDrag();
  void EndDrag();
  void ShowDragCursor() const;

  CustomControl& control_;
  bool pressed_ = false;
  bool dragging_ = false;
  platform::Cursor savedCursor_;
  CursorId dragCursor_ = CursorId::None;
};

}  // namespace varnolt

#pragma once

#include "wind/bitmap_button.h"
#include "wind/drag_gesture.h"

namespace varnolt {

// A picture that the user drags something out of. It lies sunken, and lifts while it is pressed.
class DragSourceControl final : public BitmapButton {
 public:
  explicit DragSourceControl(platform::Window window) : BitmapButton(window) {}

  void SetDragCursor(CursorId cursor) { gesture_.SetDragCursor(cursor); }

 private:
  bool OnMouse() override {
    gesture_.OnMouse(/*draggable=*/true);
    return true;
  }
  void OnMouseLost() override { gesture_.Cancel(); }
  Relief CurrentRelief() const override {
    return gesture_.IsPressed() ? Relief::Raised : Relief::Sunken;
  }

  DragGesture gesture_{*this};
};

}  // namespace varnolt

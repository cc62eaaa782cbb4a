/*
 * Follows the press apart from the look, so a held button lifts when the pointer leaves the hot
 * rectangle and sinks again on its return.
 */
#include "wind/tool_button.h"

namespace varnolt {

bool ToolButton::OnMouse() {
  if (HasEvent(EvLeftDown) && !disabled_) tracking_ = true;
  if (HasEvent(EvLeftUp)) tracking_ = false;
  SetDown(tracking_ && HasModifier(ModInside));
  return true;
}

void ToolButton::OnMouseLost() {
  tracking_ = false;
  SetDown(false);
}

void ToolButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Invalidate();
}

}  // namespace varnolt

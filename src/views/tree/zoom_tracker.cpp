/*
 * Draws a band from the pressed point to the pointer, and on release shows the world rectangle
 * under it. The trap doubles as the sign that a pull is under way.
 */
#include "views/tree/zoom_tracker.h"

#include "views/tree/view_port.h"

namespace varnolt {

ZoomTracker::ZoomTracker(ViewPort& view) : MouseTracker(view), cursor_(view.GetWindow()) {
  cursor_.Show(CursorId::Zoom);
}

bool ZoomTracker::OnButtonDown(const MouseEvent& mouse) {
  Abandon();
  anchor_ = last_ = mouse.point;
  trap_.emplace(View().GetWindow());
  return false;
}

bool ZoomTracker::OnMouseMove(const MouseEvent& mouse) {
  if (!trap_ || mouse.point == last_) return false;
  // The old band must be erased before `last_` changes, or its corner is lost.
  FlipBand();
  last_ = mouse.point;
  FlipBand();
  return false;
}

bool ZoomTracker::OnButtonUp(const MouseEvent& /*mouse*/) {
  if (!trap_) return false;
  // This erases the band but keeps both corners, which the next line needs.
  Abandon();
  View().SetVisibleWorldRect(View().Mapping().DeviceToWorldRect(Rect::Spanning(anchor_, last_)));
  View().Relayout(false);
  return true;
}

void ZoomTracker::Abandon() {
  if (trap_) FlipBand();
  trap_.reset();
}

void ZoomTracker::FlipBand() {
  if (last_ != anchor_) View().DrawRubberBand(anchor_, last_);
}

}  // namespace varnolt

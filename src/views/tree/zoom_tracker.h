#pragma once

#include <optional>

#include "views/tree/cursor_guard.h"
#include "views/tree/mouse_tracker.h"

namespace varnolt {

// Lets the user pull one rectangle, and zooms the view to it.
class ZoomTracker final : public MouseTracker {
 public:
  explicit ZoomTracker(ViewPort& view);

  bool OnButtonDown(const MouseEvent& mouse) override;
  bool OnMouseMove(const MouseEvent& mouse) override;
  bool OnButtonUp(const MouseEvent& mouse) override;
  void Abandon() override;

 private:
  // Drawing the band a second time erases it.
  void FlipBand();

  CursorGuard cursor_;
  std::optional<platform::MouseTrap> trap_;  // while the button is down
  Point anchor_;
  Point last_;
};

}  // namespace varnolt

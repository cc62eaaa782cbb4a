#pragma once

#include "model/foundation/rect.h"

namespace varnolt {

// Lets a rule that is written for one direction serve the other as well: it is applied to turned
// coordinates, and its result is turned back. Turning twice changes nothing.
class Axes {
 public:
  static constexpr Axes Horizontal() { return Axes(false); }
  static constexpr Axes Vertical() { return Axes(true); }

  constexpr bool IsVertical() const { return vertical_; }

  constexpr Point Turn(Point point) const {
    return vertical_ ? Point(point.V(), point.H()) : point;
  }
  constexpr Rect Turn(Rect rect) const { return {Turn(rect.TopLeft()), Turn(rect.BottomRight())}; }

 private:
  explicit constexpr Axes(bool vertical) : vertical_(vertical) {}

  bool vertical_;
};

}  // namespace varnolt

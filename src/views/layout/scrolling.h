#pragma once

#include "model/foundation/rect.h"
#include "platform/gui/event.h"
#include "views/layout/axes.h"

namespace varnolt {

inline constexpr int kScrollRange = 10000;

// Both out of kScrollRange.
struct ScrollThumb {
  int proportion;
  int position;

  friend constexpr bool operator==(ScrollThumb, ScrollThumb) = default;
};

// How the visible rectangle can move within the world's bounds, along one axis. A shift is that of
// the picture: a positive one brings earlier coordinates into view.
class ScrollAxis {
 public:
  ScrollAxis(Axes axes, Rect visible, Rect bounds);

  ScrollThumb Thumb() const;
  int ShiftFor(platform::ScrollInfo scroll) const;
  // As much of the shift as the bounds allow.
  int Limit(int shift) const;
  // Centres a box that has left the visible range; 0 for one that has not.
  int ShiftToShow(Rect box) const;

 private:
  bool ShowsEverything() const;

  Axes axes_;
  Rect visible_;  // turned, like the bounds
  Rect bounds_;
};

}  // namespace varnolt

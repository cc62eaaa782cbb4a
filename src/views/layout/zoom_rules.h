#pragma once

#include "model/foundation/rect.h"

namespace varnolt {

// Zooming never shows the world beyond this coordinate.
inline constexpr int kZoomLimit = 31767;

struct TextSizes {
  int smallest;
  int largest;  // the size at one pixel to the world unit
};

// The rectangle to show for a requested one: never magnified, never so far out that text would be
// below its smallest size, and in the shape of a window of `deviceExtent`.
Rect ApplyZoomRules(Rect requested, Point deviceExtent, TextSizes textSizes);

}  // namespace varnolt

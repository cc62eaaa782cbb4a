#include "views/layout/zoom_rules.h"

#include <algorithm>
#include <cstdint>

#include "views/layout/axes.h"

namespace varnolt {
namespace {

Rect WithWidthAboutCenter(Rect rect, int width) {
  const int left = (rect.Left() + rect.Right() - width) / 2;
  return {left, rect.Top(), left + width, rect.Bottom()};
}

Rect LimitWidth(Rect rect, int deviceWidth, TextSizes sizes) {
  if (rect.Width() < deviceWidth) return WithWidthAboutCenter(rect, deviceWidth);
  if (sizes.largest * deviceWidth / rect.Width() >= sizes.smallest) return rect;
  const int widest = deviceWidth * sizes.largest / sizes.smallest;
  return WithWidthAboutCenter(rect, std::max(widest, deviceWidth));
}

// At the limit the rectangle slides back: cutting it short would squash the picture.
Rect WidenToShape(Rect rect, Point shape) {
  const int width = static_cast<int>(std::int64_t{shape.H()} * rect.Height() / shape.V());
  const int right = std::min(rect.Left() + width, kZoomLimit);
  return {right - width, rect.Top(), right, rect.Bottom()};
}

}  // namespace

Rect ApplyZoomRules(Rect requested, Point deviceExtent, TextSizes textSizes) {
  Rect rect = requested;
  for (const Axes axes : {Axes::Horizontal(), Axes::Vertical()}) {
    rect = axes.Turn(LimitWidth(axes.Turn(rect), axes.Turn(deviceExtent).H(), textSizes));
  }
  const bool tooFlat = std::int64_t{rect.Width()} * deviceExtent.V() >
                       std::int64_t{rect.Height()} * deviceExtent.H();
  const Axes axes = tooFlat ? Axes::Vertical() : Axes::Horizontal();
  return axes.Turn(WidenToShape(axes.Turn(rect), axes.Turn(deviceExtent)));
}

}  // namespace varnolt

#pragma once

#include "model/foundation/rect.h"

namespace varnolt {

// No item is laid out at or beyond this coordinate.
inline constexpr int kWorldLimit = 32767;
// So many boxes of an item's own size must still fit between it and that limit.
inline constexpr int kReserveBoxes = 10;

// Maps the visible rectangle of the world, in which trees are laid out, onto a rectangle of a
// window or a page. Results are rounded to the nearest unit.
class WorldMapping {
 public:
  Rect DeviceRect() const { return device_; }
  Rect VisibleRect() const { return visible_; }
  Point DeviceExtent() const { return deviceExtent_; }
  Point VisibleExtent() const { return visibleExtent_; }

  // An empty rectangle is made a pixel larger, and gives false.
  bool SetDeviceRect(Rect device);
  // Takes the rectangle as it is, whatever the zoom rules say.
  void SetVisibleRect(Rect visible);

  Point WorldToDevicePoint(Point world) const;
  Point DeviceToWorldPoint(Point device) const;
  Point WorldToDeviceSize(Point world) const;
  Point DeviceToWorldSize(Point device) const;
  Rect WorldToDeviceRect(Rect world) const;
  Rect DeviceToWorldRect(Rect device) const;

  // Device units to the world unit, on the axis that has fewer.
  double Scale() const;
  // A text size at this scale, rounded down.
  int ScaledTextSize(int size) const;

  // Whether any of `world` is visible, were it only an edge.
  bool Reaches(Rect world) const;

 private:
  Rect device_;
  Rect visible_;
  Point deviceExtent_{1, 1};
  Point visibleExtent_{1, 1};
};

}  // namespace varnolt

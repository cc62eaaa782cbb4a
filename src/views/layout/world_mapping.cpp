/*
 * Converts points, sizes and rectangles between the visible part of the world and a device
 * rectangle. The setters keep an extent of at least 1 on both axes beside each rectangle, and the
 * conversions divide by these extents, so an empty rectangle causes no division by zero. A point
 * is converted as a size measured from one rectangle's top left corner, then added to the other's.
 */
#include "views/layout/world_mapping.h"

#include <algorithm>
#include <cstdint>

namespace varnolt {
namespace {

int Rescale(int value, int to, int from) {
  // The product is taken in 64 bits, as that of two ints could overflow. Half the divisor is added
  // to round: 7 * 3 / 2 gives (21 + 1) / 2 = 11.
  return static_cast<int>((std::int64_t{value} * to + from / 2) / from);
}

Point Rescale(Point value, Point to, Point from) {
  return {Rescale(value.H(), to.H(), from.H()), Rescale(value.V(), to.V(), from.V())};
}

// Extents are divisors.
Point ExtentOf(Rect rect) { return {std::max(rect.Width(), 1), std::max(rect.Height(), 1)}; }

}  // namespace

bool WorldMapping::SetDeviceRect(Rect device) {
  const bool hasArea = device.HasArea();
  device_ = hasArea ? device : Rect(device.TopLeft(), device.BottomRight() + Point(1, 1));
  deviceExtent_ = ExtentOf(device_);
  return hasArea;
}

void WorldMapping::SetVisibleRect(Rect visible) {
  visible_ = visible;
  visibleExtent_ = ExtentOf(visible);
}

Point WorldMapping::WorldToDevicePoint(Point world) const {
  return WorldToDeviceSize(world - visible_.TopLeft()) + device_.TopLeft();
}

Point WorldMapping::DeviceToWorldPoint(Point device) const {
  return DeviceToWorldSize(device - device_.TopLeft()) + visible_.TopLeft();
}

Point WorldMapping::WorldToDeviceSize(Point world) const {
  return Rescale(world, deviceExtent_, visibleExtent_);
}

Point WorldMapping::DeviceToWorldSize(Point device) const {
  return Rescale(device, visibleExtent_, deviceExtent_);
}

Rect WorldMapping::WorldToDeviceRect(Rect world) const {
  return {WorldToDevicePoint(world.TopLeft()), WorldToDevicePoint(world.BottomRight())};
}

Rect WorldMapping::DeviceToWorldRect(Rect device) const {
  return {DeviceToWorldPoint(device.TopLeft()), DeviceToWorldPoint(device.BottomRight())};
}

double WorldMapping::Scale() const {
  return std::min(static_cast<double>(deviceExtent_.H()) / visibleExtent_.H(),
                  static_cast<double>(deviceExtent_.V()) / visibleExtent_.V());
}

int WorldMapping::ScaledTextSize(int size) const {
  // Size 12 at 500 pixels for 800 units on both axes gives 6000 / 800, cut to 7, so the text does
  // not outgrow its scale.
  return std::min(size * deviceExtent_.H() / visibleExtent_.H(),
                  size * deviceExtent_.V() / visibleExtent_.V());
}

bool WorldMapping::Reaches(Rect world) const { return visible_.Inflated(1, 1).Intersects(world); }

}  // namespace varnolt

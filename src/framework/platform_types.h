#pragma once

#include "model/foundation/rect.h"
#include "platform/gui/event.h"
#include "platform/gui/id.h"
#include "platform/gui/picture.h"
#include "resources/pictures.h"

// The platform layer's values that windows and dialogs use as they are, and the conversions for
// those that the model has its own form of.

namespace varnolt {

using platform::Brush;
using platform::Color;
using platform::ControlInfo;
using platform::DrawMode;
using platform::DrawTools;
using platform::Font;
using platform::Key;
using platform::KeyStroke;
using platform::MouseButton;
using platform::Pen;
using platform::ScrollAction;
using platform::ScrollInfo;
using platform::TimerId;
using platform::WindowType;

// An int or an enumerator.
using ControlId = platform::Id;

constexpr platform::Point ToPlatform(Point point) { return {point.H(), point.V()}; }
constexpr platform::Rect ToPlatform(const Rect& rect) {
  return {rect.Left(), rect.Top(), rect.Right(), rect.Bottom()};
}
// The arrow for an id without a picture.
inline platform::Cursor ToPlatform(CursorId id) {
  const CursorPicture picture = CursorOf(id);
  if (picture.svg.empty()) return platform::kArrowCursor;
  return {picture.svg, {picture.hotX, picture.hotY}};
}

constexpr Point FromPlatform(platform::Point point) { return {point.x, point.y}; }
constexpr Rect FromPlatform(const platform::Rect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace varnolt

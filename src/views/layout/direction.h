#pragma once

#include <optional>

#include "model/tree/node_kind.h"
#include "platform/gui/keys.h"
#include "views/layout/axes.h"
#include "views/view_type.h"

namespace varnolt {

// A way to go on the screen.
enum class Direction { Up = 1, Down = 2, Right = 4, Left = 8 };

// None for a key that is not an arrow.
std::optional<Direction> DirectionOfKey(platform::Key key);

// What lies in that direction from an item: its parent (Above), its children (LastChild) or a
// sibling. The modes so name both places to insert at and moves of the selection.
InsertMode ModeForDirection(ViewType type, Direction direction);
Direction DirectionForMode(ViewType type, InsertMode mode);

// The axes in which trees of that type grow to the right.
constexpr Axes AxesOf(ViewType type) {
  return type == ViewType::VerticalTree ? Axes::Vertical() : Axes::Horizontal();
}

}  // namespace varnolt

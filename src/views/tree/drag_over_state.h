#pragma once

#include <optional>

#include "model/foundation/rect.h"
#include "resources/pictures.h"
#include "resources/string_id.h"
#include "views/layout/direction.h"
#include "views/layout/item_ref.h"

namespace varnolt {

// What a view has made of the drag that is passing over it. A target is judged once for each of
// its sides, not at every move of the mouse.
struct DragOverState {
  unsigned serial = 0;
  ItemRef target;
  std::optional<Direction> side;  // the one that was judged last
  CursorId cursor = CursorId::None;
  StringId refusal = StringId::None;

  void ForgetTarget() { *this = {.serial = serial, .target = {}, .side = {}}; }
};

// The side of the box that the point is at: the box is cut along its longer middle line, and from
// that line's ends to the corners.
Direction SideOfBox(Rect box, Point point);

}  // namespace varnolt

#pragma once

#include "views/layout/view_node.h"

namespace varnolt {

// Where an object goes, seen from an item.
struct InsertPlace {
  ViewNode* item;
  InsertMode mode;
};

// The place that the user means by a side of `target`: an occurrence indicator stays with its
// content, a folded run stays together, and inclusions and exclusions go into the element.
InsertPlace AimedPlace(ViewNode& target, const ModelNode& object, InsertMode mode);

// For a place inside an open element or named group, the place among its content: in front, but
// exclusions behind the content and inclusions behind those. Any other place is returned as it is.
InsertPlace PlaceAmongContent(InsertPlace place, const ModelNode& object);

// Whether a node in that state may get a new parent, child or sibling.
constexpr bool ReadOnlyStateAllows(ReadOnlyState state, InsertMode mode) {
  if (mode != InsertMode::LastChild) return !IsNodeLocked(state);
  return state == ReadOnlyState::Editable || state == ReadOnlyState::NodeOnly;
}

}  // namespace varnolt

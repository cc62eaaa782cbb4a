#pragma once

#include <array>
#include <cstddef>

#include "model/tree/node_kind.h"
#include "views/layout/item_ref.h"

namespace varnolt {

// The items last visited by stepping sideways, so that stepping back retraces the way. Moves
// other than Before and After do nothing.
class VisitedRing {
 public:
  void Reset(ViewNode* item);
  // The item remembered in that direction; null, without a step, where the trail ends.
  ViewNode* Step(InsertMode move);
  // Steps to `item`, which becomes the end of the trail in that direction.
  void Push(InsertMode move, ViewNode* item);

 private:
  static constexpr std::size_t kSize = 20;

  std::size_t Beside(InsertMode move) const;

  std::array<ItemRef, kSize> items_;
  std::size_t index_ = 0;
};

}  // namespace varnolt

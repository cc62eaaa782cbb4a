#pragma once

#include <memory>
#include <optional>

#include "views/layout/view_node.h"
#include "views/tree/cursor_guard.h"
#include "views/tree/mouse_tracker.h"

namespace varnolt {

// The ordinary mouse: a click selects, a double click opens or closes, and a drag moves an item,
// or with Ctrl copies it, to any view or to the shelf.
class DragTracker final : public MouseTracker {
 public:
  using MouseTracker::MouseTracker;

  bool OnButtonDown(const MouseEvent& mouse) override;
  bool OnMouseMove(const MouseEvent& mouse) override;
  bool OnButtonUp(const MouseEvent& mouse) override;
  bool OnDoubleClick(const MouseEvent& mouse) override;
  void Abandon() override;

 private:
  Point WorldPoint(const MouseEvent& mouse) const;
  ViewNode* ItemAt(const MouseEvent& mouse) const;
  bool IsOnPickedItem(const MouseEvent& mouse) const;
  bool MayDragPickedItem() const;
  void BeginDrag();
  void Drop();
  // Ends the gesture, and hands over what was being dragged.
  std::unique_ptr<ShadowNode> Release();

  ItemRef pressed_;  // outlasts the release, for a double click
  ItemRef picked_;
  bool move_ = false;
  std::optional<platform::MouseTrap> trap_;
  // While dragging. The tree is a copy, because a drop may delete the items.
  std::unique_ptr<ShadowNode> dragged_;
  std::optional<CursorGuard> cursor_;
};

}  // namespace varnolt

/*
 * Tells where a point lies relative to an item's box and subtree, and lets an ItemRef notice that
 * its item is gone. The hit tests build on one outcode function, and HitTestSubtree uses them to
 * walk down to the item under the point.
 */
#include "views/layout/view_node.h"

#include <bit>

#include "views/layout/tree_win.h"

namespace varnolt {
namespace {

Outcode OutcodeIn(Rect rect, Point point) {
  Outcode code = kInsideBox;
  if (point.V() < rect.Top()) code |= kAboveBox;
  if (point.V() > rect.Bottom()) code |= kBelowBox;
  if (point.H() > rect.Right()) code |= kRightOfBox;
  if (point.H() < rect.Left()) code |= kLeftOfBox;
  return code;
}

}  // namespace

ItemRef::ItemRef(ViewNode* item) {
  if (!item) return;
  // All references to an item share one cell, made for the first; the destructor nulls it, so they
  // read null afterwards.
  if (!item->refCell_) item->refCell_ = std::make_shared<ViewNode*>(item);
  cell_ = item->refCell_;
}

ViewNode::~ViewNode() {
  if (refCell_) *refCell_ = nullptr;
}

bool ViewNode::ExtentContains(Point point) const { return OutcodeIn(extent_, point) == kInsideBox; }

Outcode ViewNode::BoxOutcode(Point point) const { return OutcodeIn(box_, point); }

bool ViewNode::BoxContains(Point point, const TreeWin& view, bool widen) const {
  const Point margin = widen ? view.GetSpacing(view.Orientation()) : Point();
  return OutcodeIn(box_.Inflated(margin.H(), margin.V()), point) == kInsideBox;
}

std::optional<Outcode> ViewNode::HitTest(Point point) const {
  const Outcode code = BoxOutcode(point);
  // Two bits mean diagonally off a corner: above and right gives 1 + 4 = 5, so no result.
  if (!ExtentContains(point) || std::popcount(code) > 1) return std::nullopt;
  return code;
}

String ViewNode::DefinitionName() const {
  const ElementNode* definition = ModelNode() ? ModelNode()->Definition() : nullptr;
  return definition ? definition->Name() : String();
}

ViewNode* HitTestSubtree(ViewNode& item, Point point) {
  if (item.IsElided() || !item.ExtentContains(point)) return nullptr;
  if (item.BoxOutcode(point) == kInsideBox) return &item;
  // Items under a mark may still hold boxes from before the fold, which must not be hit.
  if (item.IsEllipsis()) return nullptr;
  for (ViewNode* child : item.Children()) {
    if (ViewNode* hit = HitTestSubtree(*child, point)) return hit;
  }
  return nullptr;
}

}  // namespace varnolt

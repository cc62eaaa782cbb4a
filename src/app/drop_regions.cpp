/*
 * Divides a rectangle of the screen among drop targets by cutting it into a binary tree of
 * rectangles. Claim walks the leaves and has Carve cut the free ones along the edges of the
 * claimed area; LeafAt finds the leaf under a point. Parts already claimed are passed over, so
 * where areas overlap the earlier claim wins.
 */
#include "app/drop_regions.h"

namespace varnolt {
namespace {

DropRegionNode* LowestLeaf(DropRegionNode* node) {
  while (!node->IsLeaf()) node = node->low.get();
  return node;
}

// Returns the low part.
DropRegionNode* Split(DropRegionNode& leaf, Rect low, Rect high) {
  // Both halves inherit the target. The split node itself stays where it is, so pointers to it
  // remain valid until Reset.
  leaf.low = std::make_unique<DropRegionNode>(DropRegionNode{low, leaf.target, &leaf});
  leaf.high = std::make_unique<DropRegionNode>(DropRegionNode{high, leaf.target, &leaf});
  return leaf.low.get();
}

DropRegionNode* SplitAtX(DropRegionNode& leaf, int x) {
  const Rect r = leaf.rect;
  if (r.Right() <= x) return &leaf;
  return Split(leaf, {r.Left(), r.Top(), x, r.Bottom()}, {x, r.Top(), r.Right(), r.Bottom()});
}

DropRegionNode* SplitAtY(DropRegionNode& leaf, int y) {
  const Rect r = leaf.rect;
  if (r.Bottom() <= y) return &leaf;
  return Split(leaf, {r.Left(), r.Top(), r.Right(), y}, {r.Left(), y, r.Right(), r.Bottom()});
}

}  // namespace

void DropRegionTree::Reset(Rect whole) {
  root_ = std::make_unique<DropRegionNode>(DropRegionNode{whole});
}

void DropRegionTree::Claim(Rect area, DropTarget target) {
  // What a carving cuts off comes later in the walk, so one pass meets every piece.
  for (DropRegionNode* leaf = FirstLeaf(); leaf; leaf = NextLeaf(*leaf)) {
    if (leaf->target.kind != DropTarget::Kind::Free || !leaf->rect.Intersects(area)) continue;
    const Carving carving = Carve(*leaf, area);
    leaf = carving.leaf;
    if (carving.inside) leaf->target = target;
  }
}

DropRegionTree::Carving DropRegionTree::Carve(DropRegionNode& leaf, Rect area) {
  // With a leaf of 0 to 100 both ways and an area of x 20 to 50, y 30 to 60, this cuts off x 0 to
  // 20. The next leaf is cut at x 50 and y 30, the one after at y 60, which leaves exactly the
  // area.
  if (leaf.rect.Left() < area.Left()) return {SplitAtX(leaf, area.Left()), false};
  DropRegionNode& column = *SplitAtX(leaf, area.Right());
  if (column.rect.Top() < area.Top()) return {SplitAtY(column, area.Top()), false};
  return {SplitAtY(column, area.Bottom()), true};
}

DropRegionNode* DropRegionTree::FirstLeaf() const { return LowestLeaf(root_.get()); }

DropRegionNode* DropRegionTree::NextLeaf(const DropRegionNode& leaf) {
  const DropRegionNode* node = &leaf;
  while (node->parent && node == node->parent->high.get()) node = node->parent;
  return node->parent ? LowestLeaf(node->parent->high.get()) : nullptr;
}

const DropRegionNode* DropRegionTree::LeafAt(const DropRegionNode* start, Point point) const {
  const DropRegionNode* node = start ? start : root_.get();
  while (node && !node->rect.Contains(point)) node = node->parent;
  // The halves tile their node, so a point outside the low one lies in the high one.
  while (node && !node->IsLeaf()) {
    node = node->low->rect.Contains(point) ? node->low.get() : node->high.get();
  }
  return node;
}

}  // namespace varnolt

#pragma once

#include <memory>

#include "model/foundation/rect.h"
#include "platform/gui/event.h"

namespace varnolt {

// Who is asked about a drop. It names the window by its handle, as it may close during the drag.
struct DropTarget {
  // A window that takes no drops can still cover one that does.
  enum class Kind { Free, TreeView, Shelf, Covered };

  Kind kind = Kind::Free;
  platform::Window window;
};

// A rectangle of the screen: a leaf with one target, or split into a left and a right, or an
// upper and a lower, part.
struct DropRegionNode {
  Rect rect;
  DropTarget target;
  DropRegionNode* parent = nullptr;
  std::unique_ptr<DropRegionNode> low;
  std::unique_ptr<DropRegionNode> high;

  bool IsLeaf() const { return !low; }
};

// Divides an area of the screen among the windows that take drops. The leaves tile it without
// overlap.
class DropRegionTree {
 public:
  explicit DropRegionTree(Rect whole) { Reset(whole); }

  // Makes the whole area one free leaf.
  void Reset(Rect whole);
  // Gives the target those parts of `area` that are still free.
  void Claim(Rect area, DropTarget target);

  // Low parts come before high ones.
  DropRegionNode* FirstLeaf() const;
  static DropRegionNode* NextLeaf(const DropRegionNode& leaf);
  // Climbs from `start`, if given, no further than it must. Null outside the whole.
  const DropRegionNode* LeafAt(const DropRegionNode* start, Point point) const;

 private:
  struct Carving {
    DropRegionNode* leaf;  // what is left of it: its left, upper part
    bool inside;
  };
  // Splits the leaf along the edges of `area`, at most once on each axis.
  static Carving Carve(DropRegionNode& leaf, Rect area);

  std::unique_ptr<DropRegionNode> root_;
};

}  // namespace varnolt

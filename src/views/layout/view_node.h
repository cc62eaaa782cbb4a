#pragma once

#include <memory>
#include <optional>

#include "model/foundation/rect.h"
#include "model/foundation/string.h"
#include "model/tree/shadow_node.h"
#include "platform/gui/keys.h"
#include "views/layout/item_ref.h"
#include "views/view_type.h"

namespace varnolt {

class TreeWin;

enum class ItemMode { Selected = 0, Unselected = 1, AsViewDecides = 2 };

// Where a point lies, seen from a box: a sum of these, or kInsideBox.
using Outcode = unsigned;
inline constexpr Outcode kInsideBox = 0;
inline constexpr Outcode kAboveBox = 1;
inline constexpr Outcode kBelowBox = 2;
inline constexpr Outcode kRightOfBox = 4;
inline constexpr Outcode kLeftOfBox = 8;

// Stands for one model node in one view, and knows its place there. All items of a view are of
// the class that its ViewType selects. Coordinates are the world's, and for hits every edge of a
// rectangle counts as inside.
class ViewNode : public TypedNode<ViewNode, ShadowNode> {
 public:
  explicit ViewNode(NodeKind kind) : TypedNode(kind) {}
  ~ViewNode() override;

  // An element or a named group, be it a definition or a reference.
  bool IsNamed() const { return IsDefinition() || IsReference(); }

  // False for content that shares one box with its occurrence indicator.
  bool IsShown() const { return shown_; }
  void SetShown(bool shown) { shown_ = shown; }
  // Drawn as " . . . ", for itself and the elided siblings that follow it.
  bool IsEllipsis() const { return ellipsis_; }
  void SetEllipsis(bool ellipsis) { ellipsis_ = ellipsis; }
  // Folded into an earlier sibling's " . . . ": neither drawn nor hit.
  bool IsElided() const { return elided_; }
  void SetElided(bool elided) { elided_ = elided; }
  bool IsFolded() const { return ellipsis_ || elided_; }

  // The box holds the item's own symbol and label, the extent its whole subtree.
  Rect GetBox() const { return box_; }
  void SetBox(Rect box) { box_ = box; }
  Rect GetExtent() const { return extent_; }
  void SetExtent(Rect extent) { extent_ = extent; }

  bool ExtentContains(Point point) const;
  Outcode BoxOutcode(Point point) const;
  // `widen` grows the box by the view's spacing.
  bool BoxContains(Point point, const TreeWin& view, bool widen) const;
  // The outcode; none outside the extent and diagonally off a corner of the box.
  std::optional<Outcode> HitTest(Point point) const;

  virtual String LabelText() const = 0;
  virtual Point LabelSize(TreeWin& view) const = 0;
  // Places the subtree, whose extent starts at `depth` along the axis on which it grows and at
  // `breadth` on the other. False when it would pass the world's limit.
  virtual bool Layout(int depth, int breadth, TreeWin& view, int indent) = 0;
  // The item as last laid out, with the lines to its children but not the children themselves.
  virtual void Draw(TreeWin& view, ItemMode mode) const = 0;

  // The item to select after a navigation key, if any.
  virtual ViewNode* OnKey(TreeWin& view, ViewNode& root, platform::Key key) = 0;
  // The best item of this subtree to move to from `from`; sideways, one near the depth `goal`.
  virtual ViewNode* FindNeighbour(InsertMode move, const ViewNode& from, int goal) = 0;
  // Folds everything beside the way up to the root. Returns whether it did.
  virtual bool ShowPath() { return false; }

 protected:
  // The name of the definition that the item stands for or refers to; empty without one.
  String DefinitionName() const;

 private:
  friend class ItemRef;

  bool shown_ = true;
  bool elided_ = false;
  bool ellipsis_ = false;
  Rect box_;
  Rect extent_;
  std::shared_ptr<ViewNode*> refCell_;
};

// The item of the subtree whose box holds the point, if any.
ViewNode* HitTestSubtree(ViewNode& item, Point point);

}  // namespace varnolt

#pragma once

#include "views/layout/axes.h"
#include "views/layout/view_node.h"

namespace varnolt {

// The bar beside a label that says where else to look.
enum class LabelMark {
  None,
  Root,       // at the left: the model's root element
  Recursion,  // at the right: the definition is open elsewhere in this tree
};

// An item of a box-and-connector tree. The two such layouts are one design, written for a tree that
// grows to the right; their axes tell them apart.
class TreeViewNode : public TypedNode<TreeViewNode, ViewNode> {
 public:
  String LabelText() const override;
  Point LabelSize(TreeWin& view) const override;
  bool Layout(int depth, int breadth, TreeWin& view, int indent) override;
  void Draw(TreeWin& view, ItemMode mode) const override;
  ViewNode* OnKey(TreeWin& view, ViewNode& root, platform::Key key) override;
  ViewNode* FindNeighbour(InsertMode move, const ViewNode& from, int goal) override;
  bool ShowPath() override;

  // As the last layout found them.
  LabelMark Mark() const { return mark_; }
  Point MeasuredSize() const { return size_; }

  Rect TurnedBox() const { return axes_.Turn(GetBox()); }
  Rect TurnedExtent() const { return axes_.Turn(GetExtent()); }

  // Of the children that are not elided; a " . . . " mark has none.
  TreeViewNode* FirstVisibleChild() const;
  TreeViewNode* LastVisibleChild() const;
  // The content that is drawn in one box with this occurrence indicator, if any.
  TreeViewNode* MergedContent() const;

 protected:
  TreeViewNode(NodeKind kind, Axes axes) : TypedNode(kind), axes_(axes) {}

 private:
  friend class TreeLayout;

  Axes axes_;
  Point size_;
  LabelMark mark_ = LabelMark::None;
};

// Children stand in a column to the right of their parent.
class HorzTreeNode final : public TreeViewNode {
 public:
  explicit HorzTreeNode(NodeKind kind = NodeKind::Undefined)
      : TreeViewNode(kind, Axes::Horizontal()) {}
};

// Children stand in a row below their parent.
class VertTreeNode final : public TreeViewNode {
 public:
  explicit VertTreeNode(NodeKind kind = NodeKind::Undefined)
      : TreeViewNode(kind, Axes::Vertical()) {}
};

// How far the point of a named group's tag sticks out.
constexpr int TagPointLength(int fontHeight) { return fontHeight * 3 / 4; }

}  // namespace varnolt

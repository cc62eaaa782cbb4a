#pragma once

#include "views/layout/view_node.h"

namespace varnolt {

// An item of the indented list: a labelled box on a row of its own. The only child of an element,
// a named group or an occurrence indicator continues its parent's row.
class IndentViewNode final : public ViewNode {
 public:
  explicit IndentViewNode(NodeKind kind = NodeKind::Undefined) : ViewNode(kind) {}

  String LabelText() const override;
  Point LabelSize(TreeWin& view) const override;
  bool Layout(int left, int top, TreeWin& view, int indent) override;
  void Draw(TreeWin& view, ItemMode mode) const override;
  ViewNode* OnKey(TreeWin& view, ViewNode& root, platform::Key key) override;
  ViewNode* FindNeighbour(InsertMode move, const ViewNode& from, int goal) override;

 private:
  bool ShowsName() const { return IsNamed() && !IsEllipsis(); }
  NodeKind LabelKind() const { return IsEllipsis() ? NodeKind::Ellipsis : Kind(); }
  bool ContinuesRow() const;
  void DrawNode(TreeWin& view, ItemMode mode) const;
};

}  // namespace varnolt

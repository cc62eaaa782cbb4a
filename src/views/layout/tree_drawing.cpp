/*
 * Draws one item of a tree: its colours, its symbol and the lines to its children.
 * TreeViewNode::Draw culls, resolves the selection, sets the colours, then hands over to
 * DrawSymbol and DrawBranches. The branches are computed as if the tree grew to the right, and
 * Line and DrawBracket turn the results back for the screen. Apart from the content of an
 * occurrence indicator, children are not drawn from here, so the caller must visit them.
 */
#include <algorithm>

#include "views/layout/item_symbols.h"
#include "views/layout/tree_view_node.h"
#include "views/layout/tree_win.h"

namespace varnolt {
namespace {

constexpr std::string_view kEllipsisText = ". . .";
constexpr int kCullingGaps = 3;

Rect LeftPart(Rect rect, int width) {
  return {rect.Left(), rect.Top(), rect.Left() + width, rect.Bottom()};
}

Rect RightPart(Rect rect, int width) {
  return {rect.Right() - width, rect.Top(), rect.Right(), rect.Bottom()};
}

// The sign of an occurrence indicator takes a square at the left of the box that it shares.
Rect OwnPartOfBox(const TreeViewNode& item, int signWidth) {
  const Rect box = item.GetBox();
  // With a sign 24 wide in a box of 0 to 100, the indicator gets 0 to 24 and its content 24 to
  // 100.
  if (item.MergedContent()) return LeftPart(box, signWidth);
  return item.IsShown() ? box : RightPart(box, box.Width() - signWidth);
}

void DrawLabel(TreeWin& view, const TreeViewNode& item, Rect area) {
  const WorldPainter painter = view.Painter();
  if (item.Mark() != LabelMark::None) {
    // The mark takes half a node height from one end and the text gets the rest: of 100 units at a
    // node height of 24, 12 and 88.
    const int markWidth = view.NodeHeight() / 2;
    const bool atLeft = item.Mark() == LabelMark::Root;
    painter.DrawOccurrenceGlyph(NodeKind::One, (atLeft ? LeftPart : RightPart)(area, markWidth));
    area = (atLeft ? RightPart : LeftPart)(area, area.Width() - markWidth);
  }
  painter.DrawTextInRect(item.LabelText(), area);
}

void DrawSymbol(TreeWin& view, const TreeViewNode& item, Rect box, ItemMode mode) {
  const WorldPainter painter = view.Painter();
  const NodeKind kind = item.Kind();
  const auto drawShape = [&](NodeShape shape) { DrawNode(view, item, shape, box, mode); };
  // An item that stands as an ellipsis shows its label text, whereas a node of the Ellipsis kind
  // shows the dots.
  if (item.IsEllipsis() || kind == NodeKind::Ellipsis) {
    drawShape(NodeShape::Box);
    painter.DrawTextInRect(item.IsEllipsis() ? item.LabelText().View() : kEllipsisText, box);
    return;
  }
  switch (item.Category()) {
    case NodeCategory::Connector: break;
    case NodeCategory::Generic: drawShape(NodeShape::Star); break;
    case NodeCategory::Occurrence:
      // Draws nothing for the indicator itself; Draw still goes on to its content.
      if (kind == NodeKind::One) break;
      drawShape(NodeShape::Box);
      painter.DrawOccurrenceGlyph(kind, box);
      break;
    case NodeCategory::Terminal:
    case NodeCategory::DeclaredContent:
      drawShape(NodeShape::Box);
      painter.DrawTerminalGlyph(kind, box);
      break;
    case NodeCategory::Exception:
      drawShape(NodeShape::Box);
      painter.DrawExceptionGlyph(kind, box);
      break;
    case NodeCategory::NamedGroup:
      drawShape(NodeShape::Tag);
      // Keeps the text out of the tag's point.
      DrawLabel(view, item, LeftPart(box, box.Width() - DrawnTagPoint(view)));
      break;
    case NodeCategory::Element:
    case NodeCategory::Other:
      drawShape(NodeShape::Box);
      DrawLabel(view, item, box);
      break;
  }
}

// The lines from an item to its children; a connector is nothing else. All coordinates are turned
// so that the tree grows to the right.
class BranchPainter {
 public:
  BranchPainter(TreeWin& view, const TreeViewNode& item, Axes axes)
      : painter_(view.Painter()),
        axes_(axes),
        item_(item),
        first_(item.FirstVisibleChild()),
        last_(item.LastVisibleChild()),
        box_(item.TurnedBox()),
        size_(axes.Turn(item.MeasuredSize())),
        gap_(axes.Turn(view.GetSpacing(view.Orientation()))) {}

  void Draw() const {
    switch (item_.Kind()) {
      case NodeKind::Ordered: DrawOrdered(); break;
      case NodeKind::Selection: DrawSelection(); break;
      case NodeKind::Unordered: DrawUnordered(); break;
      case NodeKind::Exclusion:
      case NodeKind::Inclusion: DrawExceptionFork(); break;
      default: DrawLinks(); break;
    }
  }

 private:
  static Point Inlet(const TreeViewNode& child) {
    const Rect box = child.TurnedBox();
    return {box.Left(), box.Center().V()};
  }
  Point Outlet() const { return {box_.Right(), box_.Center().V()}; }
  // False for no children as well as for one, so callers that go on to use first_ must test it.
  bool HasSeveral() const { return first_ != last_; }

  void Line(Point from, Point to) const { painter_.DrawLine(axes_.Turn(from), axes_.Turn(to)); }

  // Needs visible children, as both ends of the spine come from them.
  void DrawComb(int spine) const {
    Line({spine, Inlet(*first_).V()}, {spine, Inlet(*last_).V()});
    for (const TreeViewNode* child : item_.Children()) {
      if (!child->IsElided()) Line(Inlet(*child), {spine, Inlet(*child).V()});
    }
  }

  // A comb, or a bracket around one child or none.
  void DrawOrdered() const {
    if (HasSeveral()) {
      DrawComb(box_.Left());
      return;
    }
    // A height of 24 pulls the arms in by 4 at top and bottom.
    const int inset = size_.V() / 2 / 3;
    // Childless, the arms run to the end of the item's extent.
    const int end = first_ ? box_.Right() : item_.TurnedExtent().Right();
    const Point top(box_.Left(), box_.Top() + inset);
    const Point bottom(box_.Left(), box_.Bottom() - inset);
    Line(top, bottom);
    Line(top, {end, top.V()});
    Line(bottom, {end, bottom.V()});
  }

  // A fan that opens from the first child to the last.
  void DrawSelection() const {
    const Point apex(box_.Left(), box_.Center().V());
    const Point half(0, size_.V() / 2);
    if (HasSeveral()) {
      Line(apex, Inlet(*first_));
      Line(apex, Inlet(*last_));
    } else if (first_) {
      // With one child the fan opens to the right corners of the box; aiming at first and last
      // would draw the same line twice.
      Line(apex, {box_.Right(), box_.Top()});
      Line(apex, box_.BottomRight());
    } else {
      Line(apex, Outlet() - half);
      Line(apex, Outlet() + half);
    }
  }

  // A curved bracket that reaches a little way around the children.
  void DrawUnordered() const {
    if (!first_) {
      const Rect oval = item_.TurnedExtent();
      const int end = oval.Right() - size_.H() / 2 / 2;
      DrawBracket(oval, end, end);
      return;
    }
    const Rect first = first_->TurnedBox();
    // Placing the right edge as far behind the children's left edge as the box is before it
    // centres the oval on that edge: with 10 and 40, the oval spans 10 to 70.
    const Rect oval(box_.Left(), first.Top() - Clearance(*first_), 2 * first.Left() - box_.Left(),
                    last_->TurnedBox().Bottom() + Clearance(*last_));
    DrawBracket(oval, Overhang(*first_), Overhang(*last_));
  }

  int Clearance(const TreeViewNode& child) const {
    return std::min(gap_.V(), axes_.Turn(child.MeasuredSize()).V()) / 2;
  }

  int Overhang(const TreeViewNode& child) const {
    const int left = child.TurnedBox().Left();
    // With the child at 40, the box at 10 and a child wider than 30, the end lies at 40 + 30 / 4 =
    // 47.
    return left + std::min(left - box_.Left(), axes_.Turn(child.MeasuredSize()).H()) / 4;
  }

  void DrawBracket(Rect oval, int topEnd, int bottomEnd) const {
    Point start = axes_.Turn(Point(topEnd, oval.Top()));
    Point stop = axes_.Turn(Point(bottomEnd, oval.Bottom()));
    if (axes_.IsVertical()) std::swap(start, stop);  // turning mirrors the sense of rotation
    painter_.DrawArc(axes_.Turn(oval), start, stop);
  }

  void DrawExceptionFork() const {
    if (!first_) return;
    if (!HasSeveral()) {
      Line(Outlet(), Inlet(*first_));
      return;
    }
    // A third of the way to the children: from 100 to 130 the spine stands at 110.
    const int spine = box_.Right() + (Inlet(*first_).H() - box_.Right()) / 3;
    Line(Outlet(), {spine, Outlet().V()});
    DrawComb(spine);
  }

  // Straight to content, and round a corner to inclusions and exclusions.
  void DrawLinks() const {
    for (const TreeViewNode* child : item_.Children()) {
      // Content that is not shown by itself shares the box, so there is no distance to bridge.
      if (child->IsElided() || !child->IsShown()) continue;
      const Point to = Inlet(*child);
      if (child->Category() != NodeCategory::Exception) {
        Line(Outlet(), to);
        continue;
      }
      // An exception below the box is reached from the middle of the bottom edge, any other from
      // the outlet.
      const Point from =
          to.V() > box_.Bottom() ? Point(box_.Center().H(), box_.Bottom()) : Outlet();
      const Point corner(from.H(), to.V());
      Line(from, corner);
      Line(corner, to);
    }
  }

  WorldPainter painter_;
  Axes axes_;
  const TreeViewNode& item_;
  const TreeViewNode* first_;
  const TreeViewNode* last_;
  Rect box_;
  Point size_;
  Point gap_;
};

void DrawBranches(TreeWin& view, const TreeViewNode& item, Axes axes) {
  if (item.IsEllipsis() || item.IsOccurrence()) return;
  // The pen that SetItemColours left holds a connector's selection or error colour and, on paper,
  // the print ink; only other items on screen need the connector colour.
  if (item.Category() != NodeCategory::Connector && !view.IsPrinting()) {
    view.SetPen({.color = GetTreeColor(TreeColor::Connectors)});
  }
  BranchPainter(view, item, axes).Draw();
}

bool IsSelected(const TreeWin& view, const TreeViewNode& item) {
  const ViewNode* selection = view.SelectedNode();
  // Merged content lights up with its indicator, as the selection rests on the parent.
  return selection == &item || (!item.IsShown() && selection && selection == item.Parent());
}

}  // namespace

void TreeViewNode::Draw(TreeWin& view, ItemMode mode) const {
  // Tests the extent, not the box, because lines to children can be visible when the box is not.
  Rect reach = TurnedExtent();
  reach.RightRef() +=
      axes_.Turn(size_).H() + kCullingGaps * axes_.Turn(view.GetSpacing(view.Orientation())).H();
  if (IsElided() || !view.Mapping().Reaches(axes_.Turn(reach))) return;
  if (mode == ItemMode::AsViewDecides && IsSelected(view, *this)) mode = ItemMode::Selected;

  {
    const platform::ToolsGuard tools(view.GetCanvas());
    SetItemColours(view, *this, mode);
    const Rect box = OwnPartOfBox(*this, view.NodeHeight());
    // The item may have got this far for its lines only.
    if (view.Mapping().Reaches(box)) DrawSymbol(view, *this, box, mode);
    DrawBranches(view, *this, axes_);
  }

  if (IsEllipsis()) return;
  if (mode == ItemMode::Unselected && Category() == NodeCategory::Connector) {
    // The second pass cannot recurse again, as its mode is no longer Unselected.
    Draw(view, ItemMode::AsViewDecides);  // what has just been rubbed out
  }
  if (const TreeViewNode* content = IsOccurrence() ? FirstVisibleChild() : nullptr) {
    // Passes the resolved mode on, so content is selected or rubbed out together with its
    // indicator.
    content->Draw(view, mode);
  }
}

}  // namespace varnolt

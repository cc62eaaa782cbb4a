/*
 * Lays out, draws and searches the items of an indented list. Layout walks down the tree, gives
 * each item it reaches a box and, once the children are placed, an extent that spans them. Draw
 * paints from the box, and the arrow keys compare boxes and extents to find a neighbour, so both
 * need a finished Layout.
 */
#include "views/layout/indent_view_node.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "resources/strings.h"
#include "views/layout/tree_win.h"

namespace varnolt {
namespace {

constexpr std::string_view kClosedSuffix = "...";
constexpr int kUnreachable = INT_MAX;

class RowSearch {
 public:
  RowSearch(InsertMode move, const ViewNode& from) : move_(move), from_(from) {}

  ViewNode* Best() const { return best_; }

  // Visits children before their parent and replaces the best item only for a smaller distance, so
  // the first of two equals wins.
  void Visit(ViewNode& item) {
    if (!MayHoldNeighbour(item)) return;
    if (!item.IsEllipsis()) {
      for (ViewNode* child : item.Children()) Visit(*child);
    }
    const int distance = item.IsShown() ? DistanceTo(item) : kUnreachable;
    if (distance < bestDistance_) {
      best_ = &item;
      bestDistance_ = distance;
    }
  }

 private:
  bool GoesBack() const { return move_ == InsertMode::Above || move_ == InsertMode::Before; }

  bool MayHoldNeighbour(const ViewNode& item) const {
    if (item.IsElided()) return false;
    // An extent covers the whole subtree, so a branch that lies entirely on the wrong side of the
    // item is skipped unvisited.
    return GoesBack() ? item.GetExtent().Top() < from_.GetBox().Bottom()
                      : item.GetExtent().Bottom() > from_.GetBox().Top();
  }

  // Right and left read on like text: along the row, then from the end of the next one.
  int DistanceTo(const ViewNode& item) const {
    const Rect box = item.GetBox();
    const Rect from = from_.GetBox();
    if (box.Top() == from.Top()) {
      if (move_ == InsertMode::LastChild && &item == from_.FirstChild()) return 0;
      if (move_ == InsertMode::Above && &item == from_.Parent()) return 0;
    }
    // Rows are neighbours only where their edges coincide exactly: below a box at 20 to 40, the
    // next row must begin at 40.
    const bool inNextRow = GoesBack() ? box.Bottom() == from.Top() : box.Top() == from.Bottom();
    if (!inNextRow) return kUnreachable;
    if (move_ == InsertMode::LastChild) return box.Right();
    // Turns the order round so that the rightmost box of the previous row wins: a right edge of
    // 200 gives a smaller distance than one of 80.
    if (move_ == InsertMode::Above) return kUnreachable - box.Right();
    return std::abs(box.Center().H() - from.Center().H());
  }

  InsertMode move_;
  const ViewNode& from_;
  ViewNode* best_ = nullptr;
  int bestDistance_ = kUnreachable;
};

}  // namespace

String IndentViewNode::LabelText() const {
  if (!ShowsName()) return GetKindLabel(LabelKind());
  return DefinitionName() + (FirstChild() ? ResourceText(StringId::OpenSuffix) : kClosedSuffix);
}

Point IndentViewNode::LabelSize(TreeWin& view) const {
  return {ShowsName() ? view.BaseTextWidth(LabelText()) : view.LabelWidth(LabelKind()),
          view.NodeHeight()};
}

bool IndentViewNode::ContinuesRow() const {
  return (IsNamed() || IsOccurrence()) && FirstChild() && !FirstChild()->NextSibling();
}

bool IndentViewNode::Layout(int left, int top, TreeWin& view, int indent) {
  const Point size = LabelSize(view);
  const Point step = view.GetSpacing(ViewType::IndentedList);
  const Rect box = Rect({}, size).Moved({left, top});
  // Stops short of the world's limit, with room for kReserveBoxes more steps and boxes. A false
  // travels up through the parents, whose extents then stay as they were.
  if (box.Right() >= kWorldLimit - kReserveBoxes * (step.H() + size.H()) ||
      box.Bottom() >= kWorldLimit - kReserveBoxes * (step.V() + size.V())) {
    return false;
  }
  SetBox(box);

  Point end = box.BottomRight();
  const int deeper = indent + step.H();
  for (ViewNode* child : Children()) {
    if (IsEllipsis() || child->IsElided()) continue;
    // An only child that continues the row keeps the row's indent, not its own left edge. With a
    // step of 20, an item at 40 to 100 puts that child at 100, and rows below the child start at
    // 60.
    const bool placed = ContinuesRow() ? child->Layout(box.Right(), top, view, indent)
                                       : child->Layout(deeper, end.V() + step.V(), view, deeper);
    if (!placed) return false;
    const Rect extent = child->GetExtent();
    end = Point(std::max(end.H(), extent.Right()), std::max(end.V(), extent.Bottom()));
  }
  // Starts at the indent because a continued row may have descendants to the left of this box.
  SetExtent(Rect({indent, top}, end));
  return true;
}

// Paints this item alone; its children need calls of their own.
void IndentViewNode::Draw(TreeWin& view, ItemMode mode) const {
  if (!view.Mapping().Reaches(GetBox())) return;
  if (mode == ItemMode::AsViewDecides && view.SelectedNode() == this) mode = ItemMode::Selected;

  const WorldPainter painter = view.Painter();
  const platform::ToolsGuard tools(painter.Canvas());
  DrawNode(view, mode);
  const TreeColor text = mode == ItemMode::Selected ? TreeColor::SelectedText : TreeColor::Text;
  painter.Canvas().SetTextColor(GetTreeColor(text));
  painter.DrawTextInRect(LabelText(), GetBox());
}

void IndentViewNode::DrawNode(TreeWin& view, ItemMode mode) const {
  const WorldPainter painter = view.Painter();
  const TreeColor fill =
      mode == ItemMode::Selected ? TreeColor::SelectedFill : TreeColor::ExpandedFill;
  painter.Canvas().SetBrush({.color = GetTreeColor(fill)});
  painter.Canvas().SetPen({.pattern = platform::Pattern::Hollow});
  painter.DrawRect(GetBox());
}

ViewNode* IndentViewNode::OnKey(TreeWin& view, ViewNode& root, platform::Key key) {
  const std::optional<Direction> arrow = DirectionOfKey(key);
  // Searches from the root, since the neighbouring row may belong to another branch.
  return arrow ? root.FindNeighbour(view.ModeForDirection(*arrow), *this, 0) : nullptr;
}

ViewNode* IndentViewNode::FindNeighbour(InsertMode move, const ViewNode& from, int /*goal*/) {
  RowSearch search(move, from);
  search.Visit(*this);
  return search.Best();
}

}  // namespace varnolt

/*
 * Computes the box and extent of a box-and-connector item and its visible descendants, with one
 * set of formulas for both growth directions. Layout builds a TreeLayout for the call, lets
 * Arrange measure labels and stack children from the leaves up, then lets Place add the origins
 * from the top down. Place adds to what Arrange left, so it needs a fresh Arrange before each run.
 * Items store their rectangles in screen orientation, and axes_ turns them wherever a formula
 * speaks of depth (H) and breadth (V). A false result means that the tree came too close to the
 * limit of world coordinates.
 */
#include <algorithm>

#include "views/layout/tree_view_node.h"
#include "views/layout/tree_win.h"
#include "views/layout/view_tree.h"

namespace varnolt {
namespace {

bool IsException(const ViewNode& item) { return item.Category() == NodeCategory::Exception; }
int Middle(Rect rect) { return rect.Center().V(); }

// Tells whether room for kReserveBoxes more boxes of this size remains before kWorldLimit. The gap
// is added back because the coordinate may already include one. The outer min keeps a gap larger
// than the reserve from raising the bound above the limit.
bool LeavesReserve(int coordinate, int size, int gap) {
  return coordinate < std::min(kWorldLimit - kReserveBoxes * size + gap, kWorldLimit);
}

void Move(ViewNode& item, Point by) {
  item.SetBox(item.GetBox().Moved(by));
  item.SetExtent(item.GetExtent().Moved(by));
}

}  // namespace

// Lays one tree out in two walks, so that centring a subtree moves one item and not all of them.
// Arrange works bottom-up and leaves each item's rectangles relative to its parent's extent; Place
// works top-down and makes them absolute.
class TreeLayout {
 public:
  TreeLayout(TreeWin& view, const TreeViewNode& top)
      : view_(view),
        axes_(top.axes_),
        gap_(axes_.Turn(view.GetSpacing(view.Orientation()))),
        open_(RootOf(top)) {}

  Point LabelSize(const TreeViewNode& item, bool underOccurrence) const;
  void Arrange(TreeViewNode& item, bool underOccurrence);
  bool Place(TreeViewNode& item, Point origin) const;

 private:
  LabelMark MarkOf(const TreeViewNode& item) const;
  Point SymbolSize(const TreeViewNode& item) const;
  int NameWidth(const TreeViewNode& item) const;

  // From here on everything is turned so that the tree grows to the right.
  Point SizeOf(const TreeViewNode& item) const { return axes_.Turn(item.size_); }
  Point OwnRoom(const TreeViewNode& item) const;
  Rect StackChildren(TreeViewNode& item, int start) const;
  Rect CenterChildren(TreeViewNode& item) const;
  Rect SizeBox(const TreeViewNode& item, Rect extent) const;
  Rect ConnectorBox(const TreeViewNode& item, Rect extent) const;
  int LabelTop(const TreeViewNode& item, Rect extent) const;

  TreeWin& view_;
  // Must stay declared before gap_, whose initializer already turns the spacing through it.
  Axes axes_;
  Point gap_;
  OpenDefinitions open_;
};

// An indicator whose merged content is named takes the content's size, since both share one box.
// The extra node height leaves room for the sign: a symbol 60 wide at node height 20 gives 80. The
// floor of 1 keeps an item with a zero symbol size from getting an empty rectangle.
Point TreeLayout::LabelSize(const TreeViewNode& item, bool underOccurrence) const {
  const TreeViewNode* content = item.MergedContent();
  if (content && content->IsNamed()) return LabelSize(*content, true);

  const Point size = SymbolSize(item);
  const bool besideSign = underOccurrence && item.Category() != NodeCategory::Connector;
  const int width = size.H() + (besideSign ? view_.NodeHeight() : 0);
  return {std::max(width, 1), std::max(size.V(), 1)};
}

// A root element that is also open elsewhere gets the recursion mark, because that test comes
// first.
LabelMark TreeLayout::MarkOf(const TreeViewNode& item) const {
  if (open_.IsOpenElsewhere(item)) return LabelMark::Recursion;
  const bool isRoot = item.IsDefinition() && item.ModelNode() == view_.Model().RootElement();
  return isRoot ? LabelMark::Root : LabelMark::None;
}

Point TreeLayout::SymbolSize(const TreeViewNode& item) const {
  const NodeKind kind = item.IsEllipsis() ? NodeKind::Ellipsis : item.Kind();
  const int height = view_.NodeHeight();
  if (kind == NodeKind::Ellipsis) return {view_.LabelWidth(kind), height};
  if (kind == NodeKind::One || KindCategory(kind) == NodeCategory::Other) {
    return {view_.LabelWidth(kind), view_.LabelWidth(kind)};
  }
  if (IsGroupKind(kind)) return {view_.ConnectorSize(), view_.ConnectorSize()};
  if (!item.ModelNode() && (item.IsNamed() || item.IsOccurrence())) return {};
  return {item.IsNamed() ? NameWidth(item) : height, height};
}

int TreeLayout::NameWidth(const TreeViewNode& item) const {
  int width = view_.TextWidth(item.LabelText()) + view_.FontHeight() / 2;
  if (item.Category() == NodeCategory::NamedGroup) width += TagPointLength(view_.FontHeight());
  // In the zoomed pass the text is measured in device units, so the sum is converted to world
  // units here. The mark's share is added after the conversion and must stay out of it.
  if (view_.CurrentLayoutPass() == LayoutPass::ZoomedFont) {
    width = view_.Mapping().DeviceToWorldSize({width, width}).H();
  }
  return width + (MarkOf(item) == LabelMark::None ? 0 : view_.NodeHeight() / 2);
}

void TreeLayout::Arrange(TreeViewNode& item, bool underOccurrence) {
  item.size_ = LabelSize(item, underOccurrence);
  item.mark_ = MarkOf(item);
  const TreeViewNode* merged = item.MergedContent();
  for (TreeViewNode* child : item.Children()) {
    child->SetShown(child != merged);
    // The recursion has to come before this item's own geometry, which is derived from the
    // children's extents. Elided children, and those behind an ellipsis mark, keep whatever
    // rectangles they had.
    if (!item.IsEllipsis() && !child->IsElided()) Arrange(*child, item.IsOccurrence());
  }

  Rect extent = item.FirstVisibleChild() ? CenterChildren(item) : Rect({}, OwnRoom(item));
  Rect box = SizeBox(item, extent);

  // A long label over a lopsided subtree would stick out, into its neighbours' room.
  const int margin = gap_.V() / 2;
  if (box.Top() < 0) {
    // With a gap of 8 and a box top of -6, the margin is 4 and the shift 10, so the label ends up
    // at 4 and the extent grows by 10. Moving the direct children is enough, because deeper items
    // are still relative to them.
    const Point by(0, margin - box.Top());
    for (TreeViewNode* child : item.Children()) Move(*child, axes_.Turn(by));
    box.Offset(by);
    extent.BottomRef() += by.V();
  }
  if (box.Bottom() > extent.Bottom()) extent.BottomRef() = box.Bottom() + margin;

  item.SetBox(axes_.Turn(box));
  item.SetExtent(axes_.Turn(extent));
}

// Takes in origin the absolute corner of the parent's extent, in screen orientation. Only the
// item's own room is checked against the limit, as each visible child checks itself in turn. On
// false the walk stops at once, and items not yet reached keep their relative rectangles.
bool TreeLayout::Place(TreeViewNode& item, Point origin) const {
  Move(item, origin);
  const Point end = item.TurnedExtent().TopLeft() + OwnRoom(item);
  const Point size = SizeOf(item);
  if (!LeavesReserve(end.H(), size.H(), gap_.H()) || !LeavesReserve(end.V(), size.V(), gap_.V())) {
    return false;
  }
  for (TreeViewNode* child = item.FirstVisibleChild(); child; child = child->NextSibling()) {
    if (!child->IsElided() && !Place(*child, item.GetExtent().TopLeft())) return false;
  }
  return true;
}

// The depth at which the children start, and the breadth that the item's own label needs.
Point TreeLayout::OwnRoom(const TreeViewNode& item) const {
  const Point size = SizeOf(item);
  // Merged content starts at depth 0, right on top of its indicator.
  if (item.MergedContent()) return {0, size.V()};
  const bool touchesChildren = item.Category() == NodeCategory::Connector ||
                               (item.IsOccurrence() && item.FirstVisibleChild());
  return size + Point(touchesChildren ? 0 : gap_.H(), gap_.V());
}

// Returns the room taken. Inclusions and exclusions start below the item's own label.
Rect TreeLayout::StackChildren(TreeViewNode& item, int start) const {
  const Point room = OwnRoom(item);
  Rect taken(0, 0, room.H(), start);
  for (TreeViewNode* child : item.Children()) {
    if (child->IsElided()) continue;
    // With an own room of 28, an exception after content that ends at 10 starts at 28, and one
    // after content that ends at 50 starts at 50.
    const int top = IsException(*child) ? std::max(taken.Bottom(), room.V()) : taken.Bottom();
    // Subtracting the present corner makes the result independent of where the child stood, which
    // lets CenterChildren stack the same children twice.
    Move(*child, axes_.Turn(Point(room.H(), top)) - child->GetExtent().TopLeft());
    const Rect placed = child->TurnedExtent();
    taken.Set(0, 0, std::max(taken.Right(), placed.Right()), placed.Bottom());
  }
  return taken;
}

// Content that is narrower than the item's label is centred against it. Returns the extent.
Rect TreeLayout::CenterChildren(TreeViewNode& item) const {
  Rect extent = StackChildren(item, 0);
  const TreeViewNode& first = *item.FirstVisibleChild();
  const bool exceptionsTrail = !IsException(first) && IsException(*item.LastVisibleChild());
  const int needed = OwnRoom(item).V();
  // With 28 needed and children that take 10, the spare is 18 and the second stacking starts at 9,
  // so they fill 9 to 19 while the extent stays at 28. When exceptions trail, only the first child
  // is measured, since they already stand below the label and would hide the spare room.
  const int spare = needed - (exceptionsTrail ? first.TurnedExtent() : extent).Bottom();
  if (spare > 1) extent = StackChildren(item, spare / 2);
  extent.BottomRef() = std::max(extent.Bottom(), needed);
  return extent;
}

Rect TreeLayout::SizeBox(const TreeViewNode& item, Rect extent) const {
  if (const TreeViewNode* content = item.MergedContent()) return content->TurnedBox();
  if (item.Category() == NodeCategory::Connector && !item.IsEllipsis()) {
    return ConnectorBox(item, extent);
  }
  return Rect({}, SizeOf(item)).Moved({0, LabelTop(item, extent)});
}

// Needs the children already stacked, so that their boxes are relative to this item. For child
// boxes at 0 to 20 and 28 to 48, an Unordered connector spans 0 to 48, and another kind 10 to 38.
// An only child is embraced too, because a span from its middle to its middle would have no
// height.
Rect TreeLayout::ConnectorBox(const TreeViewNode& item, Rect extent) const {
  const TreeViewNode* firstItem = item.FirstVisibleChild();
  if (!firstItem) return {0, 0, SizeOf(item).H(), extent.Bottom()};
  const TreeViewNode* lastItem = item.LastVisibleChild();
  const Rect first = firstItem->TurnedBox();
  const Rect last = lastItem->TurnedBox();
  const int right = std::min(first.Left(), last.Left());
  const bool embraces = item.Kind() == NodeKind::Unordered || firstItem == lastItem;
  return embraces ? Rect(0, first.Top(), right, last.Bottom())
                  : Rect(0, Middle(first), right, Middle(last));
}

// With content first, the label is level with the first child and not with the whole column. The
// result is negative when that child's middle lies less than half a label from the top; Arrange
// then shifts everything.
int TreeLayout::LabelTop(const TreeViewNode& item, Rect extent) const {
  const int height = SizeOf(item).V();
  const TreeViewNode* first = item.FirstVisibleChild();
  if (!first) return Middle(extent) - height / 2;
  if (IsException(item)) {
    const int bottom = item.LastVisibleChild()->TurnedBox().Bottom();
    return (first->TurnedBox().Top() + bottom) / 2 - height / 2;
  }
  // At height 20 and gap 8 the first exception starts at 28, so the label's top is 28 - 20 - 4 =
  // 4, in the middle of its own room.
  if (IsException(*first)) return first->TurnedExtent().Top() - height - gap_.V() / 2;
  return Middle(first->TurnedBox()) - height / 2;
}

Point TreeViewNode::LabelSize(TreeWin& view) const {
  return TreeLayout(view, *this).LabelSize(*this, Parent() && Parent()->IsOccurrence());
}

bool TreeViewNode::Layout(int depth, int breadth, TreeWin& view, int /*indent*/) {
  TreeLayout layout(view, *this);
  // The walk may start at an item that stands below an indicator, and the sign's room must then be
  // counted just as if the walk had come from the parent.
  layout.Arrange(*this, Parent() && Parent()->IsOccurrence());
  return layout.Place(*this, axes_.Turn(Point(depth, breadth)));
}

}  // namespace varnolt

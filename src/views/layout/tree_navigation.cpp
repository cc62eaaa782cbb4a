/*
 * Finds the item that a key press moves to in a box-and-connector tree, or null when there is
 * nowhere to go. OnKey turns an arrow into an insert mode for the current view type, so the same
 * code serves both growth directions, and then moves either sideways or in depth. Both kinds of
 * move use the view's history: a move in depth resets it together with the navigation anchor,
 * while a sideways move consults it first and extends it. FindNeighbour does the geometric
 * searches.
 */
#include <climits>
#include <cstdlib>

#include "views/layout/tree_view_node.h"
#include "views/layout/tree_win.h"

namespace varnolt {
namespace {

using platform::Key;

// Picks the nearest box beyond one edge of `from`, pruning subtrees whose extent does not reach
// past that edge. The distance is half the gap plus the full offset in depth from goal: a box 20
// away and 5 off scores 15 and beats one that is 4 away and 30 off, which scores 32. On a tie the
// item visited first stays, so a parent wins over its child.
struct SidewaysSearch {
  bool forward;
  const ViewNode& from;
  Rect fromBox;  // turned
  int goal;
  TreeViewNode* best = nullptr;
  int bestDistance = INT_MAX;

  void Visit(TreeViewNode& item) {
    const Rect extent = item.TurnedExtent();
    const bool reaches =
        forward ? extent.Bottom() > fromBox.Bottom() : extent.Top() < fromBox.Top();
    if (item.IsElided() || &item == &from || !reaches) return;

    const Rect box = item.TurnedBox();
    const int halfGap = (forward ? box.Top() - fromBox.Bottom() : fromBox.Top() - box.Bottom()) / 2;
    const int distance = halfGap + std::abs(goal - box.Center().H());
    // An item that fails here is still searched below, because its children may lie beyond the
    // edge even if its own box does not.
    if (halfGap >= 0 && distance < bestDistance) {
      best = &item;
      bestDistance = distance;
    }
    if (item.IsEllipsis()) return;
    for (TreeViewNode* child : item.Children()) Visit(*child);
  }
};

ViewNode* NearestChild(const ViewNode& parent, Axes axes, int middle) {
  ViewNode* best = nullptr;
  int bestDistance = INT_MAX;
  for (ViewNode* child : parent.Children()) {
    const int distance = std::abs(middle - axes.Turn(child->GetBox()).Center().V());
    if (!child->IsElided() && distance < bestDistance) {
      best = child;
      bestDistance = distance;
    }
  }
  return best;
}

// Every move treats an item and its occurrence indicator as one.
bool IsConnectorUnit(ViewNode& item) {
  return SkipOccurrenceItem(&item)->Category() == NodeCategory::Connector;
}

ViewNode* ParentUnit(const ViewNode& item) { return OccurrenceItemOf(item.Parent()); }

// The child of `from` that is most nearly level with `item`.
ViewNode* ChildLevelWith(ViewNode& item, ViewNode& from) {
  const ViewNode& unit = *SkipOccurrenceItem(&from);
  if (from.IsEllipsis() || unit.IsEllipsis()) return nullptr;
  // The call on `item` supplies only the axes and the centre to compare with. The children
  // searched are those of `unit`, and the goal of 0 is ignored in this mode.
  return item.FindNeighbour(InsertMode::LastChild, unit, 0);
}

// Each step down is compared with the original item, so the path does not drift. A connector that
// offers no child to enter is itself the result.
ViewNode* ChildPastConnectors(ViewNode& item) {
  ViewNode* child = ChildLevelWith(item, item);
  while (child && IsConnectorUnit(*child)) {
    ViewNode* deeper = ChildLevelWith(item, *child);
    if (!deeper) break;
    child = deeper;
  }
  return child;
}

ViewNode* ParentPastConnectors(const ViewNode& item) {
  ViewNode* parent = ParentUnit(item);
  while (parent && IsConnectorUnit(*parent) && parent->Parent()) parent = ParentUnit(*parent);
  return parent;
}

bool IsLeafOfContent(const ViewNode& item) {
  if (item.FirstChild() && !item.IsEllipsis()) return false;
  for (const ViewNode* up = &item; up; up = up->Parent()) {
    // The item itself is tested only for being elided, so that an ellipsis mark can count as a
    // leaf; its ancestors must not be folded at all.
    const bool hidden = up == &item ? up->IsElided() : up->IsFolded();
    if (hidden || up->Category() == NodeCategory::Exception) return false;
  }
  return true;
}

ViewNode* NextLeaf(ViewNode& item, const ViewNode& root) {
  ViewNode* next = SkipOccurrenceItem(&item)->NextWithin(&root);
  while (next && !IsLeafOfContent(*next)) next = next->NextWithin(&root);
  return OccurrenceItemOf(next);
}

ViewNode* MoveInDepth(ViewNode& item, ViewNode& root, Key key) {
  switch (key) {
    case Key::PageUp: return ParentPastConnectors(item);
    case Key::PageDown: return ChildPastConnectors(item);
    case Key::Home:
    case Key::LineHome: return item.Parent() ? &root : nullptr;
    case Key::End:
    case Key::LineEnd: return NextLeaf(item, root);
    default: return ParentUnit(item);
  }
}

ViewNode* MoveSideways(TreeWin& view, ViewNode& item, ViewNode& root, InsertMode move) {
  // A step found in the history is returned as it is and not pushed again.
  if (ViewNode* remembered = view.HistoryStep(move)) return remembered;
  ViewNode* target = &item;
  do {
    target = move == InsertMode::After ? target->NextSibling() : target->PrevSibling();
  } while (target && target->IsElided());
  // With no visible sibling left, the whole tree is searched near the anchor's depth, which a
  // sideways move leaves unchanged.
  if (!target) target = root.FindNeighbour(move, item, view.NavigationAnchor());
  target = OccurrenceItemOf(target);
  if (target) view.HistoryPush(move, target);
  return target;
}

}  // namespace

ViewNode* TreeViewNode::OnKey(TreeWin& view, ViewNode& root, Key key) {
  const std::optional<Direction> arrow = DirectionOfKey(key);
  // Keys that are not arrows get Above, which sends them on to MoveInDepth, where the key itself
  // decides.
  const InsertMode move = arrow ? view.ModeForDirection(*arrow) : InsertMode::Above;
  if (move == InsertMode::Before || move == InsertMode::After) {
    return MoveSideways(view, *this, root, move);
  }
  ViewNode* target =
      move == InsertMode::LastChild ? ChildLevelWith(*this, *this) : MoveInDepth(*this, root, key);
  if (target) view.ResetHistory(target);
  return target;
}

ViewNode* TreeViewNode::FindNeighbour(InsertMode move, const ViewNode& from, int goal) {
  if (IsElided() || move == InsertMode::Above) return nullptr;
  if (move == InsertMode::LastChild) return NearestChild(from, axes_, TurnedBox().Center().V());
  SidewaysSearch search{move == InsertMode::After, from, axes_.Turn(from.GetBox()), goal};
  search.Visit(*this);
  return search.best;
}

}  // namespace varnolt

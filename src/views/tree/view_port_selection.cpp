/*
 * Turns points, keys and expand commands into a change of the selected item or of the open
 * branches, and keeps the visible rectangle in step. Clicks and keys with nothing selected go
 * through ChangeSelection and SelectNode, which replaces a null item by a default. Other key moves
 * set the selection directly, and expansion lays out the roots again before it scrolls.
 */
#include "views/layout/view_tree.h"
#include "views/tree/view_port.h"

namespace varnolt {
namespace {

// The deepest shown item whose extent holds the point, among `item` and its later siblings.
ViewNode* DeepestItemAround(ViewNode* item, Point point) {
  ViewNode* deepest = nullptr;
  // The walk never goes back up: once an item holds the point, a miss among its children leaves
  // that item as the answer.
  while (item) {
    if (!item->IsShown()) {
      item = item->FirstChild();
    } else if (item->IsElided() || !item->ExtentContains(point)) {
      item = item->NextSibling();
    } else {
      deepest = item;
      item = item->IsEllipsis() ? nullptr : item->FirstChild();
    }
  }
  return deepest;
}

}  // namespace

void ViewPort::SelectNode(ViewNode* item) {
  if (!item) {
    const ElementNode* rootElement = Model().RootElement();
    item = rootElement ? RootViewNodes().FindByModelNode(rootElement) : RootViewNodes().Head();
  }
  SetSelection(item);
  ResetHistory(item);
  UpdateEditMenu(item);
}

ViewNode* ViewPort::ChangeSelection(ViewNode* item) {
  if (RootViewNodes().IsEmpty()) return nullptr;
  if (item != SelectedNode()) {
    SelectNode(item);
    InvalidateAll();
  }
  // Not necessarily `item`, since a null one makes SelectNode pick the default root.
  return SelectedNode();
}

ViewNode* ViewPort::SelectAt(Point world) {
  return ChangeSelection(OccurrenceItemOf(HitTest(world, true)));
}

ViewNode* ViewPort::MoveSelectionByKey(Key key) {
  ViewNode* item = SelectedNode();
  if (!item) return ChangeSelection(RootViewNodes().Head());

  if (ViewNode* next = item->OnKey(*this, RootOf(*item), key)) {
    SetSelection(next);  // The items keep the visited ring themselves.
    InvalidateAll();
    TrackSelection();
    UpdateEditMenu(SelectedNode());
  }
  return SelectedNode();
}

void ViewPort::TrackSelection() {
  if (TrackSelected && ScrollToSelection()) Relayout(false);
}

ViewNode* ViewPort::HitTest(Point world, bool exact) {
  ViewNode* item = DeepestItemAround(RootViewNodes().Head(), world);
  if (!item || item->BoxContains(world, *this, !exact)) return item;
  // In the indented list, an extent also covers the boxes before it in its first row.
  while (item && !(item->IsShown() && item->BoxOutcode(world) == kInsideBox)) item = item->Parent();
  return item;
}

bool ViewPort::ExpandNode(ViewNode* item, ExpandMode mode) {
  if (!item) return false;
  // The reference may become null when the expansion changes the tree, so it is tested again
  // below.
  const ItemRef unit = PlacedContentOf(item);
  const Point placeBefore = unit->GetBox().TopLeft();
  if (!ChangeExpansion(*unit, mode)) return false;

  LayoutRoots();
  SetWorldBounds(GetTreeExtent());
  if (fullView_) {
    SetVisibleWorldRect(GetTreeExtent());
  } else if (const ViewNode* fitRoot = ValidFitRoot()) {
    SetVisibleWorldRect(fitRoot->GetExtent());
  } else {
    // Scrolls by as much as the item moved, so that it keeps its place on screen: from (40, 100)
    // to (40, 160) shifts the view by (0, 60), as far as the tree's extent allows.
    const Point shift = unit ? unit->GetBox().TopLeft() - placeBefore : Point();
    SetVisibleWorldRect(GetVisibleRect().Moved(shift).PushedInside(GetTreeExtent()));
  }
  return true;
}

bool ViewPort::ChangeExpansion(ViewNode& item, ExpandMode mode) {
  if (mode == ExpandMode::ExpandAll) {
    if (!item.IsNamed()) return false;
    DeleteViewChildren(*this, item);
    ExpandAllChecked(*this, item);
    return true;
  }
  if (mode != ExpandMode::Contract) {
    if (ShowStructure(item)) {
      SelectNode(&item);
      return true;
    }
    if (ExpandViewNode(*this, item)) return true;
  }
  // A mode that is neither Expand nor Contract gets here when nothing could be opened, and so
  // works as a toggle.
  return mode != ExpandMode::Expand && item.IsNamed() && DeleteViewChildren(*this, item);
}

}  // namespace varnolt

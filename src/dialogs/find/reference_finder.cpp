/*
 * Walks the mirror's order of model nodes and makes the view follow. FindNext picks a node, and
 * RevealItem closes what the last step opened, opens the path to the new node, selects it and
 * scrolls to it. The constructor saves selection, area and folds before it changes them, for
 * RestoreView to put back. After a replacement the mirror is brought up to date, because the walk
 * ends only if current_ has a place in it.
 */
#include "dialogs/find/reference_finder.h"

#include <algorithm>

#include "views/layout/view_tree.h"

namespace varnolt {
namespace {

ViewNode* ChildFor(const ViewNode& item, const ModelNode* node) {
  for (ViewNode* child : item.Children()) {
    if (child->ModelNode() == node) return child;
  }
  return nullptr;
}

// Around its centre, on each axis on which it is the smaller.
Rect WidenedTo(Rect area, Rect window) {
  // An area from 100 to 140 in a window 100 wide lacks 60: 30 go before it and 30 behind, which
  // gives 70 to 170. An odd remainder goes behind.
  const int across = std::max(window.Width() - area.Width(), 0);
  const int down = std::max(window.Height() - area.Height(), 0);
  const Point before(across / 2, down / 2);
  return {area.TopLeft() - before, area.BottomRight() + Point(across, down) - before};
}

}  // namespace

ReferenceFinder::ReferenceFinder(ViewPort& view)
    : view_(view),
      mirror_(view),
      savedSelection_(view.SelectedNode()),
      savedArea_(view.GetVisibleRect()) {
  const ViewNode* selection = SkipOccurrenceItem(view.SelectedNode());
  // Without a selection the search starts at the first root; in a view without trees current_
  // stays null, and FindNext finds nothing.
  current_ = selection ? selection->ModelNode() : mirror_.First();
  SaveAndExpandAll();
  RevealItem(current_);
}

bool ReferenceFinder::FindNext(const ElementNode* definition, const NodeSet& except) {
  if (!definition || !current_) return false;
  // The current node is in the mirror, so the walk comes round to it.
  for (ModelNode* node = mirror_.Next(*current_); node != current_; node = mirror_.Next(*node)) {
    // RevealItem changes current_ only on success, so a node that cannot be shown is passed over
    // and the loop still ends at the same place.
    if (node->Target() == definition && !except.contains(node) && RevealItem(node)) return true;
  }
  return false;
}

ModelNode* ReferenceFinder::CurrentReference() const {
  return current_ && current_->IsReference() ? current_ : nullptr;
}

bool ReferenceFinder::ReplaceCurrent(std::string_view name) {
  // The old target's content is about to go from under the reference.
  const bool holdsSelection =
      currentItem_ && IsInSubtree(savedSelection_.Get(), currentItem_.Get());
  if (!view_.Model().RetargetElementReference(CurrentReference(), name)) return false;

  // A saved selection inside the old content would be lost, so the reference takes its place.
  if (holdsSelection) savedSelection_ = currentItem_;
  // With these lists empty, RestoreExpansion does nothing: after a replacement the view stays
  // unfolded.
  savedMarks_.clear();
  savedElided_.clear();
  FollowReplacement();
  return true;
}

void ReferenceFinder::FollowReplacement() {
  // Both calls have to run, so their results are kept first instead of being joined in one
  // condition that could skip the second.
  const bool pruned = mirror_.PruneMirrorBelow(*current_);
  const bool dropped = mirror_.DropMirrorRoots(view_);
  if (!pruned && !dropped) return;
  mirror_.RefreshMirror(view_);
  if (currentItem_ && !mirror_.PathTo(*current_).IsEmpty()) return;

  // Its whole tree has become the content of a reference.
  current_ = mirror_.First();
  RevealItem(current_);
}

bool ReferenceFinder::RevealItem(ModelNode* node) {
  // Comes first, so that what was opened for the last node does not stay open, even if the new one
  // cannot be shown.
  CloseOpened();
  const ItemRef item = node ? OpenPathTo(*node) : nullptr;
  if (!item) return false;
  current_ = node;
  currentItem_ = item;
  view_.SelectNode(OccurrenceItemOf(item.Get()));
  ShowAtFullSize(*item);
  return true;
}

ViewNode* ReferenceFinder::OpenPathTo(const ModelNode& node) {
  const PtrList<ModelNode> path = mirror_.PathTo(node);
  ItemRef item = view_.RootViewNodes().FindByModelNode(path.First());
  for (std::size_t depth = 1; item && depth < path.size(); ++depth) {
    // Only an item without children is expanded, and only those expanded here enter opened_;
    // content that was already open is never closed by CloseOpened.
    if (!item->FirstChild()) {
      view_.SelectNode(OccurrenceItemOf(item.Get()));
      if (view_.ExpandNode(item.Get(), ExpandMode::Expand)) opened_.push_back(item);
    }
    item = item ? ChildFor(*item, path[depth]) : nullptr;
  }
  return item.Get();
}

void ReferenceFinder::CloseOpened() {
  if (opened_.empty()) return;
  // From the back, so that inner items close before the outer ones that hold them.
  for (; !opened_.empty(); opened_.pop_back()) {
    view_.ExpandNode(opened_.back().Get(), ExpandMode::Contract);
  }
  view_.Relayout(/*scrollToSelection=*/true);
}

// Together with the element or named group that holds it.
void ReferenceFinder::ShowAtFullSize(const ViewNode& item) {
  Rect area = item.GetBox();
  const ViewNode* holder = item.Parent();
  while (holder && !holder->IsNamed()) holder = holder->Parent();
  if (holder) area.Union(holder->GetBox());

  area = WidenedTo(area, view_.GetDeviceRect());
  // Moves the area right, never left: if the tree begins at 0 and the area at -30, it shifts by 30
  // and shows no empty strip before the tree.
  area.Offset({std::max(view_.GetTreeExtent().Left() - area.Left(), 0), 0});
  view_.SetVisibleWorldRect(area);
  view_.Relayout(/*scrollToSelection=*/true);
}

void ReferenceFinder::RestoreView() {
  CloseOpened();
  RestoreExpansion();
  view_.SelectNode(savedSelection_.Get());
  // Folding changes the tree's extent, so the layout is renewed before the saved area is fitted
  // into it. Neither layout scrolls to the selection, which would undo the saved position.
  view_.Relayout(/*scrollToSelection=*/false);
  view_.SetVisibleWorldRect(savedArea_.PushedInside(view_.GetTreeExtent()));
  view_.Relayout(/*scrollToSelection=*/false);
}

void ReferenceFinder::SaveAndExpandAll() {
  // Collected first and expanded afterwards, because expanding changes the tree that is being
  // walked.
  for (ViewNode* root : view_.RootViewNodes()) {
    for (ViewNode* item : root->Subtree()) {
      if (item->IsEllipsis()) savedMarks_.emplace_back(item);
      if (item->IsElided()) savedElided_.emplace_back(item);
    }
  }
  for (const ItemRef& mark : savedMarks_) {
    // Asked again, since expanding one mark may already have dealt with another.
    if (mark && mark->IsEllipsis()) view_.ExpandNode(mark.Get(), ExpandMode::Expand);
  }
}

void ReferenceFinder::RestoreExpansion() {
  for (const ItemRef& item : savedElided_) {
    if (item) item->SetElided(true);
  }
  for (const ItemRef& mark : savedMarks_) {
    if (mark) mark->SetEllipsis(true);
  }
}

}  // namespace varnolt

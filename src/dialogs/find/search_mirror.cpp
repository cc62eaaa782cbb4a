/*
 * Keeps a tree of shadow nodes in which a model node has one place at most, with index_ leading
 * from node to place. AddContent hangs children below an element or a reference to it, and whoever
 * comes first gets them; the order of the calls in RefreshMirror thus decides where content ends
 * up. Whatever PruneMirrorBelow or DropMirrorRoots takes out is missing from the walk until
 * RefreshMirror runs again.
 */
#include "dialogs/find/search_mirror.h"

#include <unordered_set>
#include <utility>

#include <queue>

#include "views/layout/view_tree.h"

namespace varnolt {

void SearchMirror::RefreshMirror(const TreeWin& view) {
  // Roots that are already there keep their order, and new ones follow the last of them.
  ShadowNode* last = top_->LastChild();
  for (const ViewNode* root : view.RootViewNodes()) {
    if (!Find(root->ModelNode())) last = Append(*top_, last, *root->ModelNode());
  }

  // The selection's tree goes first and so wins content that is open in several trees. Its second
  // turn in the loop below adds nothing.
  if (const ViewNode* selection = view.SelectedNode()) AddShownContent(RootOf(*selection));
  for (const ViewNode* root : view.RootViewNodes()) AddShownContent(*root);
  AddRemainingContent();
}

bool SearchMirror::PruneMirrorBelow(const ModelNode& node) {
  ShadowNode* place = Find(&node);
  if (!place || !place->FirstChild()) return false;
  while (ShadowNode* child = place->FirstChild()) Remove(*child);
  return true;
}

bool SearchMirror::DropMirrorRoots(const TreeWin& view) {
  std::unordered_set<const ModelNode*> roots;
  for (const ViewNode* root : view.RootViewNodes()) roots.insert(root->ModelNode());

  // Collected first, as removing a root would disturb the walk over the children.
  PtrList<ShadowNode> stale;
  for (ShadowNode* own : top_->Children()) {
    if (!roots.contains(own->ModelNode())) stale.Append(own);
  }
  for (ShadowNode* own : stale) Remove(*own);
  return !stale.IsEmpty();
}

void SearchMirror::Remove(ShadowNode& place) {
  // Holds the detached subtree alive until its index entries are gone; it is freed on return.
  const std::unique_ptr<ShadowNode> gone = place.Detach();
  for (const ShadowNode* below : gone->Subtree()) index_.Remove(index_.Find(below->ModelNode()));
}

ShadowNode* SearchMirror::Append(ShadowNode& parent, ShadowNode* last, ModelNode& node) {
  auto made = std::make_unique<ShadowNode>();
  made->SetModelNode(&node);
  index_.Insert(&node, made.get());
  return last ? last->Adopt(std::move(made), InsertMode::After) : parent.Adopt(std::move(made));
}

void SearchMirror::AddContent(ShadowNode& holder) {
  ModelNode* node = holder.ModelNode();
  const ModelNode* source = node->IsReference() ? node->Target() : node;
  // A source's children are added together, so the first answers for all. Of two references to one
  // element, the first gets the content and the second stays a leaf. This also ends the descent
  // where an element refers to itself.
  if (!source || Find(source->FirstChild())) return;
  ShadowNode* last = nullptr;
  for (ModelNode* child : source->Children()) last = Append(holder, last, *child);
}

void SearchMirror::AddShownContent(const ViewNode& root) {
  for (const ViewNode* item : root.Subtree()) {
    ShadowNode* holder = item->FirstChild() ? Find(item->ModelNode()) : nullptr;
    if (holder) AddContent(*holder);
  }
}

// Level by level.
void SearchMirror::AddRemainingContent() {
  std::queue<const ShadowNode*> waiting({top_.get()});
  for (; !waiting.empty(); waiting.pop()) {
    for (ShadowNode* child : waiting.front()->Children()) {
      // Filled before it is queued, so that its new children get their turn one level later.
      AddContent(*child);
      waiting.push(child);
    }
  }
}

ModelNode* SearchMirror::First() const {
  return top_->FirstChild() ? top_->FirstChild()->ModelNode() : nullptr;
}

ModelNode* SearchMirror::Next(const ModelNode& node) const {
  const ShadowNode* place = Find(&node);
  const ShadowNode* next = place ? place->PreorderNext() : nullptr;
  // A node without a place leads to the first one too.
  return next ? next->ModelNode() : First();
}

PtrList<ModelNode> SearchMirror::PathTo(const ModelNode& node) const {
  PtrList<ModelNode> path;
  // Stops below top_, which has no model node. The result is empty for a node without a place, and
  // FollowReplacement relies on that.
  for (const ShadowNode* place = Find(&node); place && place != top_.get();
       place = place->Parent()) {
    path.InsertAt(0, place->ModelNode());
  }
  return path;
}

}  // namespace varnolt

#include "dialogs/find/search_mirror.h"

#include <utility>

#include <queue>

#include "views/layout/view_tree.h"

namespace varnolt {

SearchMirror::SearchMirror(const TreeWin& view) {
  ShadowNode* last = nullptr;
  for (const ViewNode* root : view.RootViewNodes()) last = Append(*top_, last, *root->ModelNode());

  if (const ViewNode* selection = view.SelectedNode()) AddShownContent(RootOf(*selection));
  for (const ViewNode* root : view.RootViewNodes()) AddShownContent(*root);
  AddRemainingContent();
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
  return next ? next->ModelNode() : First();
}

PtrList<ModelNode> SearchMirror::PathTo(const ModelNode& node) const {
  PtrList<ModelNode> path;
  for (const ShadowNode* place = Find(&node); place && place != top_.get();
       place = place->Parent()) {
    path.InsertAt(0, place->ModelNode());
  }
  return path;
}

bool SearchMirror::HasContent(const ModelNode& node) const {
  const ShadowNode* place = Find(&node);
  return place && place->FirstChild();
}

bool SearchMirror::HasRootsOf(const TreeWin& view) const {
  const ShadowNode* own = top_->FirstChild();
  for (const ViewNode* root : view.RootViewNodes()) {
    if (!own || own->ModelNode() != root->ModelNode()) return false;
    own = own->NextSibling();
  }
  return own == nullptr;
}

}  // namespace varnolt

#pragma once

#include <memory>

#include "model/foundation/btree_index.h"
#include "model/foundation/ptr_list.h"
#include "views/layout/tree_win.h"

namespace varnolt {

// The order in which a search goes through a view: its trees, opened so far that each node of the
// model is in them exactly once. Content that the view shows keeps its place, and the rest hangs
// from the reference to it that is nearest to a root. It holds on to no view item.
class SearchMirror {
 public:
  explicit SearchMirror(const TreeWin& view) { RefreshMirror(view); }

  // Adds the trees and the content that it lacks; new trees come last. Content that is open in
  // several trees counts as part of the selection's.
  void RefreshMirror(const TreeWin& view);
  // These return whether they took anything out, which RefreshMirror then finds a new place for.
  bool PruneMirrorBelow(const ModelNode& node);
  bool DropMirrorRoots(const TreeWin& view);  // those that the view no longer has

  // Null for a view without trees.
  ModelNode* First() const;
  // In pre-order; the last is followed by the first.
  ModelNode* Next(const ModelNode& node) const;
  // From a root's definition down to the node.
  PtrList<ModelNode> PathTo(const ModelNode& node) const;

 private:
  ShadowNode* Find(const ModelNode* node) const { return index_.ValueAt(index_.Find(node)); }
  ShadowNode* Append(ShadowNode& parent, ShadowNode* last, ModelNode& node);
  void Remove(ShadowNode& place);
  void AddContent(ShadowNode& holder);
  void AddShownContent(const ViewNode& root);
  void AddRemainingContent();

  std::unique_ptr<ShadowNode> top_ = std::make_unique<ShadowNode>();  // stands for no node
  BTreeIndex<const ModelNode*, ShadowNode*> index_;
};

}  // namespace varnolt

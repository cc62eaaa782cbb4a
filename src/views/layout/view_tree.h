#pragma once

#include <memory>
#include <unordered_map>

#include "model/foundation/ptr_list.h"
#include "views/layout/view_node.h"

// Building, opening, closing and folding the item trees of a view. None of these lays anything
// out. A definition is open at most once in each root tree.
namespace varnolt {

// An item of the layout's class, without children. The first stands for no node yet.
std::unique_ptr<ViewNode> NewViewItem(ViewType type, NodeKind kind);
std::unique_ptr<ViewNode> MakeViewItem(ViewType type, ModelNode& node);

// Mirrors the children of the item's node, down to the references. False for a reference, for an
// item that has children or does not match its node, and when there is nothing to mirror.
bool BuildViewChildren(ViewType type, ViewNode& item);
// Contracts the item; a selection below it is reset first. False when it had no children.
bool DeleteViewChildren(TreeWin& view, ViewNode& item);

// Shows the content of a closed definition or reference, and closes its other open copy. False
// when there is no content, or when the definition is open above the item.
bool ExpandViewNode(TreeWin& view, ViewNode& item);
// Opens a closed definition or reference and, once each, all definitions that it leads to, except
// those in inclusions and exclusions.
bool ExpandAllChecked(TreeWin& view, ViewNode& item);
// Opens the named groups in the item's content, but neither elements nor the groups within them.
void ExpandNamedGroups(TreeWin& view, ViewNode& item);
// Opens the references on `path`, last entry first, removing each that it reaches. Returns the
// item of the last one reached.
ViewNode* RevealModelNode(TreeWin& view, PtrList<ModelNode>& path, ViewNode* item);

// Unfolds a " . . . " mark. False when the item is none.
bool ShowStructure(ViewNode& item);
// Folds the item, joining the folds beside it. Returns the item to select; null for a mark.
ViewNode* HideStructure(ViewNode& item);

// Like SkipOccurrenceItem, but never goes under a " . . . " mark, where nothing has a place.
template <typename Item>
Item* PlacedContentOf(Item* item) {
  return item && item->IsEllipsis() ? item : SkipOccurrenceItem(item);
}

ViewNode& RootOf(ViewNode& item);
const ViewNode& RootOf(const ViewNode& item);
bool IsInSubtree(const ViewNode* node, const ViewNode* root);
// The root within which the item can be opened. Null when its definition is open above it, and
// for an item that is neither a definition nor a reference.
const ViewNode* RecursionGuard(const ViewNode& item);
ViewNode* FindExpandedReference(const ElementNode* definition, ViewNode& item);

// The definitions that are open in one root tree, found in a single walk.
class OpenDefinitions {
 public:
  explicit OpenDefinitions(const ViewNode& root);

  // Whether the item is a reference to a definition that is open at another item.
  bool IsOpenElsewhere(const ViewNode& item) const;

 private:
  std::unordered_map<const ModelNode*, const ViewNode*> items_;
};

// Walks the item's whole tree: for many items, ask one OpenDefinitions.
bool IsRecursiveReference(const ViewNode& item);

}  // namespace varnolt

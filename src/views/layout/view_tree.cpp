/*
 * Builds item trees from the model and opens, closes and folds parts of them. Mirroring stops at
 * references, so a model that refers to itself still gives a finite tree; opening a reference
 * mirrors its definition's children one stage further. The opening functions pass over a
 * definition that is open above the item and close a copy that is open elsewhere. Folding changes
 * just the flags of siblings: a mark is followed by the elided items it stands for.
 */
#include "views/layout/view_tree.h"

#include <unordered_set>

#include "views/layout/indent_view_node.h"
#include "views/layout/tree_view_node.h"
#include "views/layout/tree_win.h"

namespace varnolt {
namespace {

// What a definition or reference item opens; null when the item and its node disagree.
ElementNode* DefinitionOf(const ViewNode& item) {
  ModelNode* node = item.ModelNode();
  if (!node) return nullptr;
  if (item.IsReference()) return node->Target();
  return item.IsDefinition() ? node->AsDefinition() : nullptr;
}

bool IsOpenReference(const ViewNode& item) { return item.IsReference() && item.FirstChild(); }

void MirrorChildren(ViewType type, const ModelNode& node, ViewNode& item) {
  ViewNode* last = nullptr;
  for (ModelNode* child : node.Children()) {
    std::unique_ptr<ViewNode> mirror = MakeViewItem(type, *child);
    last = last ? last->Adopt(std::move(mirror), InsertMode::After) : item.Adopt(std::move(mirror));
    BuildViewChildren(type, *last);
  }
}

// One Expand All. It keeps the books that ExpandViewNode would search the tree for each time.
class Expander {
 public:
  // Definitions above the start count as spent, since opening them again below would nest them in
  // themselves. Open references are gathered from the whole root tree, as a copy to close may lie
  // outside the start's subtree.
  Expander(TreeWin& view, ViewNode& start) : view_(view) {
    for (ViewNode* above = start.Parent(); above; above = above->Parent()) {
      spent_.insert(DefinitionOf(*above));
    }
    for (ViewNode* item : RootOf(start).Subtree()) {
      if (IsOpenReference(*item)) openBefore_.emplace(DefinitionOf(*item), item);
    }
  }

  void Expand(ViewNode& item) {
    const ElementNode* definition = DefinitionOf(item);
    // The insertion fails for a spent definition, so of several references to it the first one
    // walked is opened and the others stay closed.
    if (definition && definition->HasContent() && spent_.insert(definition).second) {
      // The reference is empty for a definition that was not open, and reads null when its item
      // went with an outer copy; then there is nothing to close.
      if (const ItemRef other = openBefore_[definition]) DeleteViewChildren(view_, *other);
      MirrorChildren(view_.Orientation(), *definition, item);
    }
    for (ViewNode* child : item.Children()) {
      if (child->Category() != NodeCategory::Exception) Expand(*child);
    }
  }

 private:
  TreeWin& view_;
  std::unordered_set<const ElementNode*> spent_;  // open above the start, or opened since
  std::unordered_map<const ElementNode*, ItemRef> openBefore_;
};

ViewNode* UnelidedFrom(ViewNode* item, ViewNode* (ViewNode::*step)() const) {
  while (item && item->IsElided()) item = (item->*step)();
  return item;
}

// The mark's own elided followers need no change: they now belong to the mark before it.
void JoinFold(ViewNode& mark) {
  mark.SetEllipsis(false);
  mark.SetElided(true);
}

}  // namespace

std::unique_ptr<ViewNode> NewViewItem(ViewType type, NodeKind kind) {
  switch (type) {
    case ViewType::HorizontalTree: return std::make_unique<HorzTreeNode>(kind);
    case ViewType::VerticalTree: return std::make_unique<VertTreeNode>(kind);
    case ViewType::IndentedList: return std::make_unique<IndentViewNode>(kind);
  }
  return nullptr;
}

std::unique_ptr<ViewNode> MakeViewItem(ViewType type, ModelNode& node) {
  std::unique_ptr<ViewNode> item = NewViewItem(type, node.Kind());
  item->SetModelNode(&node);
  return item;
}

bool BuildViewChildren(ViewType type, ViewNode& item) {
  const ModelNode* node = item.ModelNode();
  if (item.IsReference() || item.FirstChild() || !node || node->Kind() != item.Kind()) return false;
  MirrorChildren(type, *node, item);
  return item.FirstChild() != nullptr;
}

bool DeleteViewChildren(TreeWin& view, ViewNode& item) {
  if (!item.FirstChild()) return false;
  const ViewNode* selection = view.SelectedNode();
  // Done while the children still hang here, as IsInSubtree climbs parent links. A selection on
  // the item itself stays.
  if (selection != &item && IsInSubtree(selection, &item)) view.SelectNode(nullptr);
  while (ViewNode* child = item.FirstChild()) child->Detach();
  return true;
}

bool ExpandViewNode(TreeWin& view, ViewNode& item) {
  const ElementNode* definition = DefinitionOf(item);
  if (!definition || !definition->HasContent() || item.FirstChild()) return false;
  // Must come before the loop, which could otherwise find the open ancestor and close it, taking
  // this item along.
  if (!RecursionGuard(item)) return false;
  while (ViewNode* other = FindExpandedReference(definition, RootOf(item))) {
    DeleteViewChildren(view, *other);
  }
  MirrorChildren(view.Orientation(), *definition, item);
  return true;
}

bool ExpandAllChecked(TreeWin& view, ViewNode& item) {
  if (!item.IsNamed() || item.FirstChild()) return false;
  Expander(view, item).Expand(item);
  return true;
}

void ExpandNamedGroups(TreeWin& view, ViewNode& item) {
  if (item.Kind() == NodeKind::ElementRef) return;
  // Does nothing for items that are neither definition nor reference; the walk goes on into their
  // children. A named group ends it, so groups inside one just opened stay closed.
  ExpandViewNode(view, item);
  if (item.Category() == NodeCategory::NamedGroup) return;
  for (ViewNode* child : item.Children()) ExpandNamedGroups(view, *child);
}

ViewNode* RevealModelNode(TreeWin& view, PtrList<ModelNode>& path, ViewNode* item) {
  for (; item && item->ModelNode() && !path.IsEmpty(); item = item->NextSibling()) {
    if (item->IsDefinition()) {
      ExpandViewNode(view, *item);
      return RevealModelNode(view, path, item->FirstChild());
    }
    if (!item->IsReference()) {
      if (ViewNode* found = RevealModelNode(view, path, item->FirstChild())) return found;
    } else if (item->ModelNode() == path.Last()) {
      path.RemoveAt(path.size() - 1);
      // With a path of B, A the entry A is taken first and opened, then B is sought among its
      // children. Expanding stands first in the condition so that the last reference on the path
      // is opened too.
      const bool goesOn = ExpandViewNode(view, *item) && !path.IsEmpty();
      return goesOn ? RevealModelNode(view, path, item->FirstChild()) : item;
    }
  }
  return nullptr;
}

bool ShowStructure(ViewNode& item) {
  if (!item.IsEllipsis()) return false;
  item.SetEllipsis(false);
  for (ViewNode* next = item.NextSibling(); next && next->IsElided(); next = next->NextSibling()) {
    next->SetElided(false);
  }
  return true;
}

ViewNode* HideStructure(ViewNode& item) {
  if (item.IsEllipsis()) return nullptr;
  item.SetEllipsis(true);
  // Elided items must directly follow their mark, so a fold that begins right after the item gives
  // up its own mark.
  if (ViewNode* next = item.NextSibling(); next && next->IsEllipsis()) JoinFold(*next);

  ViewNode* mark = &item;
  ViewNode* before = UnelidedFrom(item.PrevSibling(), &ViewNode::PrevSibling);
  // With B as the mark for B and C, folding D steps back over C to B; D becomes elided and B now
  // stands for all three.
  if (before && before->IsEllipsis()) {
    JoinFold(item);
    mark = before;
  }
  // The nearest visible sibling before is preferred, then the one after, then the parent; the mark
  // itself is left for a root row that is wholly folded.
  for (ViewNode* near :
       {UnelidedFrom(mark->PrevSibling(), &ViewNode::PrevSibling),
        UnelidedFrom(mark->NextSibling(), &ViewNode::NextSibling), mark->Parent()}) {
    if (near) return near;
  }
  return mark;
}

ViewNode& RootOf(ViewNode& item) {
  ViewNode* root = &item;
  while (ViewNode* parent = root->Parent()) root = parent;
  return *root;
}

const ViewNode& RootOf(const ViewNode& item) {
  ViewNode* parent = item.Parent();
  return parent ? RootOf(*parent) : item;
}

// An item counts as in its own subtree; a null node or root gives false.
bool IsInSubtree(const ViewNode* node, const ViewNode* root) {
  while (node && node != root) node = node->Parent();
  return node != nullptr;
}

const ViewNode* RecursionGuard(const ViewNode& item) {
  if (item.IsDefinition()) return &item;
  const ElementNode* definition = DefinitionOf(item);
  if (!definition) return nullptr;
  const ViewNode* root = &item;
  while (const ViewNode* parent = root->Parent()) {
    // For a reference to A below an open A the climb meets A again and gives null; otherwise it
    // ends at the root.
    if (DefinitionOf(*parent) == definition) return nullptr;
    root = parent;
  }
  return root;
}

ViewNode* FindExpandedReference(const ElementNode* definition, ViewNode& item) {
  for (ViewNode* candidate : item.Subtree()) {
    if (IsOpenReference(*candidate) && DefinitionOf(*candidate) == definition) return candidate;
  }
  return nullptr;
}

OpenDefinitions::OpenDefinitions(const ViewNode& root) {
  // The root goes in first and emplace keeps the first entry, so a reference to the root's
  // definition counts as open there.
  items_.emplace(root.ModelNode(), &root);
  for (const ViewNode* item : root.Subtree()) {
    if (IsOpenReference(*item)) items_.emplace(DefinitionOf(*item), item);
  }
}

bool OpenDefinitions::IsOpenElsewhere(const ViewNode& item) const {
  if (!item.IsReference()) return false;
  const auto open = items_.find(DefinitionOf(item));
  return open != items_.end() && open->second != &item;
}

bool IsRecursiveReference(const ViewNode& item) {
  return OpenDefinitions(RootOf(item)).IsOpenElsewhere(item);
}

}  // namespace varnolt

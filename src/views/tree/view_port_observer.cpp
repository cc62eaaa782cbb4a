#include <unordered_set>
#include <vector>

#include "views/layout/view_tree.h"
#include "views/tree/item_mirror.h"
#include "views/tree/view_port.h"

namespace varnolt {
namespace {

bool IsInsertion(ModelChange change) {
  return change == ModelChange::NodeInserted || change == ModelChange::SubtreeInserted;
}

// What is selected once the item is gone.
ViewNode* SuccessorOf(const ViewNode& item) {
  if (ViewNode* next = item.NextSibling()) return next;
  return item.PrevSibling() ? item.PrevSibling() : item.Parent();
}

}  // namespace

bool ViewPort::OnModelChanged(ModelNode* node, ModelChange change) {
  // A model that is still being read has no trees to keep up yet.
  if (node && RootViewNodes().IsEmpty()) return false;
  AbandonGesture();

  const ViewNode* const selectedBefore = SelectedNode();
  bool shown = true;
  if (node && node->IsDefinition() && change == ModelChange::NodeRemoved) {
    shown = RemoveDefinitionItems(*node);
  } else if (node) {
    for (ViewNode* root : RootViewNodes()) UpdateViewSubtree(*root, *node, change);
  }
  UpdateRoots();

  if (node && IsInsertion(change) && IsInFront()) {
    ViewNode* item = FindNearestItem(node, SelectedNode());
    if (item && !IsFoldedAway(*item)) SetSelection(item);
  }
  if (SelectedNode() != selectedBefore || change != ModelChange::SubtreeChanged) {
    SelectNode(SelectedNode());
  }
  if (Model().RelayoutEnabled()) {
    Relayout(true);
    ResetHistory(SelectedNode());  // Keyboard moves start from its new place.
  }
  return shown;
}

void ViewPort::UpdateViewSubtree(ViewNode& root, ModelNode& node, ModelChange change) {
  if (change == ModelChange::NodeRemoved || change == ModelChange::SubtreeRemoved) {
    const bool childrenStay = change == ModelChange::NodeRemoved && !node.IsReference();
    if (ViewNode* item = FindItem(root, &node)) LeaveItem(*item, childrenStay);
  }
  MirrorModel(root, Orientation());
  if (IsInsertion(change)) OpenForNewContent(root, node);
}

// Moves the selection and the fit off an item that is about to go.
void ViewPort::LeaveItem(ViewNode& item, bool childrenStay) {
  ViewNode* heir = childrenStay ? item.FirstChild() : nullptr;
  if (fitRoot_.Get() == &item && item.IsOccurrence()) fitRoot_ = heir;
  if (!IsInSubtree(SelectedNode(), &item)) return;
  SetSelection(heir && SelectedNode() == &item ? heir : SuccessorOf(item));
}

// A definition's new first node shows at once under its root item, or else under the selection.
void ViewPort::OpenForNewContent(ViewNode& root, const ModelNode& node) {
  if (node.PrevSibling() || !node.Parent() || FindItem(root, &node)) return;
  ViewNode* selection = SkipOccurrenceItem(SelectedNode());
  for (ViewNode* item : {&root, selection}) {
    const bool holdsNode = item && item->ModelNode()->Definition() == node.Parent();
    if (holdsNode && &RootOf(*item) == &root && ExpandViewNode(*this, *item)) return;
  }
}

// Returns whether the definition had a root item.
bool ViewPort::RemoveDefinitionItems(const ModelNode& definition) {
  for (ViewNode* root : RootViewNodes()) {
    ViewNode* open = FindExpandedReference(definition.AsDefinition(), *root);
    if (open) DeleteViewChildren(*this, *open);
  }
  ViewNode* root = RootViewNodes().FindByModelNode(&definition);
  if (root) LeaveItem(*root, false);
  return RootViewNodes().Remove(root) != nullptr;
}

// One root item for each top-level definition.
void ViewPort::UpdateRoots() {
  Model().MarkTopLevelDefinitions();
  PtrList<ElementNode> topLevel = Model().Definitions();
  topLevel.RemoveIf([](const ElementNode* definition) { return !definition->Mark(); });

  std::unordered_set<const ModelNode*> missing(topLevel.begin(), topLevel.end());
  std::vector<ViewNode*> superfluous;
  for (ViewNode* root : RootViewNodes()) {
    if (!missing.erase(root->ModelNode())) superfluous.push_back(root);
  }
  for (ViewNode* root : superfluous) RootViewNodes().Remove(root);
  for (ElementNode* definition : topLevel) {
    if (missing.contains(definition)) AddRoot(*definition);
  }
  MendFolds(RootViewNodes().Head());
}

ViewNode* ViewPort::AddRoot(ElementNode& definition) {
  NodeList& roots = RootViewNodes();
  std::unique_ptr<ViewNode> item = MakeViewItemInView(*this, definition);
  if (&definition == Model().RootElement()) return roots.AddFirst(std::move(item));
  return roots.Insert(std::move(item), nullptr);
}

// The node's item in the same root tree as `near`, else in the first tree that shows it.
ViewNode* ViewPort::FindNearestItem(const ModelNode* node, ViewNode* near) {
  if (ViewNode* item = near ? FindItem(RootOf(*near), node) : nullptr) return item;
  for (ViewNode* root : RootViewNodes()) {
    if (ViewNode* item = FindItem(*root, node)) return item;
  }
  return nullptr;
}

void ViewPort::ResetToCurrent() {
  RootViewNodes().Clear();
  OnModelChanged(nullptr, ModelChange::SubtreeInserted);
}

}  // namespace varnolt

/*
 * Builds trees of view items over model nodes and lets each item either borrow a node or own a
 * private one. SetModelNode drops the private objects, so the private setters call it before they
 * store new ones. BuildShadowTree shares the nodes of another item tree, RebuildFromShadowTree
 * replaces them with copies, and DiscardShadowCopy detaches the items from them.
 */
#include "model/tree/shadow_node.h"

#include <utility>
#include <vector>

namespace varnolt {
namespace {

// Items in the shape of the tree under `root`, each over the node that `nodeOf` gives.
template <typename Node, typename NodeOf>
std::unique_ptr<ShadowNode> Mirror(Node* root, NodeOf nodeOf) {
  if (!root) return nullptr;
  const auto itemFor = [&](Node* source) {
    auto item = std::make_unique<ShadowNode>();
    item->SetModelNode(nodeOf(source));
    return item;
  };
  std::unique_ptr<ShadowNode> top = itemFor(root);
  std::vector<std::pair<Node*, ShadowNode*>> pending = {{root, top.get()}};
  while (!pending.empty()) {
    // Taken by value, as pop_back would leave a reference dangling.
    const auto [source, item] = pending.back();
    pending.pop_back();
    ShadowNode* last = nullptr;
    for (Node* child : source->Children()) {
      // Children are placed in source order here, so popping the latest entry first does not
      // change the shape.
      last = last ? last->Adopt(itemFor(child), InsertMode::After) : item->Adopt(itemFor(child));
      pending.emplace_back(child, last);
    }
  }
  return top;
}

}  // namespace

// A detached definition owns its list and the attributes by hand, as no model does it.
DetachedDefinition CopyElementDefinition(const ElementNode& definition) {
  DetachedDefinition copy(new ElementNode(definition.Name(), definition.Kind()));
  copy->SetTitle(definition.Title());
  // The copy has neither content nor an attribute list yet, so the flags are taken over unchanged.
  // After SetAttList, a REQUIRED attribute would clear kOmitStartTag.
  copy->SetOmitTags(definition.OmitTagFlags());
  copy->SetDescription(definition.Description());
  if (const AttList* source = definition.AttList()) {
    auto* list = new AttList;
    list->SetTitle(source->Title());
    list->SetSummary(source->Summary());
    for (const Attribute* attribute : source->Attributes()) {
      auto* attributeCopy = new Attribute(*attribute);
      if (!list->AddAttribute(*attributeCopy, true)) delete attributeCopy;
    }
    copy->SetAttList(list);
  }
  return copy;
}

void DeleteElementDefinition(ElementNode* definition) {
  if (AttList* list = definition->AttList()) {
    // The attributes are reached through the list, so they go before it.
    for (Attribute* attribute : list->Attributes()) delete attribute;
    delete list;
  }
  delete definition;
}

std::unique_ptr<ShadowNode> ShadowNode::WithPrivateNode(NodeKind kind) {
  auto item = std::make_unique<ShadowNode>();
  item->SetPrivateNode(std::make_unique<varnolt::ModelNode>(kind));
  return item;
}

std::unique_ptr<ShadowNode> ShadowNode::WithPrivateReference(std::string_view name) {
  auto item = std::make_unique<ShadowNode>();
  item->SetPrivateReference(DetachedDefinition(new ElementNode(name, DefinitionKindOf(name))));
  return item;
}

void ShadowNode::SetModelNode(varnolt::ModelNode* node) {
  if (node == node_) return;
  node_ = node;
  // The private reference borrows the private target, so it goes first.
  privateNode_.reset();
  privateTarget_.reset();
}

void ShadowNode::MakeNodePrivate() {
  if (!node_) return;
  if (const ElementNode* definition = node_->Definition()) {
    // Definitions and references alike become a private reference to a copy without content. Two
    // items over one definition get separate copies.
    SetPrivateReference(CopyElementDefinition(*definition));
  } else {
    SetPrivateNode(node_->Clone());
  }
}

void ShadowNode::SetPrivateNode(std::unique_ptr<varnolt::ModelNode> node) {
  // Comes before the store, as it resets privateNode_ and would delete the new node.
  SetModelNode(node.get());
  privateNode_ = std::move(node);
}

void ShadowNode::SetPrivateReference(DetachedDefinition target) {
  SetPrivateNode(std::make_unique<RefNode>(target.get()));
  // Stored last, since SetPrivateNode resets privateTarget_ on the way.
  privateTarget_ = std::move(target);
}

bool IsExpandableItem(const ShadowNode* item) {
  const ModelNode* node = item ? item->ModelNode() : nullptr;
  return node && (node->IsReference() || node->IsDefinition()) && item->FirstChild();
}

bool IsOccurrenceItem(const ShadowNode* item) {
  return item && item->ModelNode() && item->ModelNode()->IsOccurrence();
}

ReadOnlyState ItemReadOnlyState(const ShadowNode* item) {
  return GetReadOnlyState(item ? SkipOccurrenceItem(item)->ModelNode() : nullptr);
}

std::unique_ptr<ShadowNode> BuildShadowTree(const ShadowNode* root) {
  // The new items point at the same nodes, private ones included, so those must outlive them or be
  // replaced through RebuildFromShadowTree.
  return Mirror(root, [](const ShadowNode* item) { return item->ModelNode(); });
}

std::unique_ptr<ShadowNode> MirrorModelSubtree(ModelNode* node) {
  return Mirror(node, [](ModelNode* source) { return source; });
}

void RebuildFromShadowTree(ShadowNode* root) {
  if (!root) return;
  for (ShadowNode* item : root->Subtree()) item->MakeNodePrivate();
}

void DiscardShadowCopy(ShadowNode* root) {
  if (!root) return;
  // Frees what the item owned privately; the items and their shape stay.
  for (ShadowNode* item : root->Subtree()) item->SetModelNode(nullptr);
}

}  // namespace varnolt

#pragma once

#include <memory>

#include "model/tree/element_node.h"
#include "model/tree/model_node.h"

namespace varnolt {

// Deletes a definition that is in no model, together with its attribute list and attributes.
void DeleteElementDefinition(ElementNode* definition);

struct DetachedDefinitionDeleter {
  void operator()(ElementNode* definition) const { DeleteElementDefinition(definition); }
};
using DetachedDefinition = std::unique_ptr<ElementNode, DetachedDefinitionDeleter>;

// Everything but the content, with an attribute list of its own.
DetachedDefinition CopyElementDefinition(const ElementNode& definition);

// An item that stands for one model node, in a tree with a shape of its own. Inside this class
// and those derived from it, the node's type is spelled varnolt::ModelNode.
//
// A node of a model is only borrowed: the item must let go of it when it leaves its model. A
// private node belongs to no model and dies with the item.
class ShadowNode : public TypedNode<ShadowNode> {
 public:
  using TypedNode::TypedNode;

  // An item over a new private node that is neither a reference nor a definition.
  static std::unique_ptr<ShadowNode> WithPrivateNode(NodeKind kind);
  // An item over a private reference to a new, empty private definition.
  static std::unique_ptr<ShadowNode> WithPrivateReference(std::string_view name);

  varnolt::ModelNode* ModelNode() const { return node_; }
  // Deletes the private node, if there is one.
  void SetModelNode(varnolt::ModelNode* node);
  // Swaps the node for a private copy; a definition becomes a reference to its copy.
  void MakeNodePrivate();

 private:
  void SetPrivateNode(std::unique_ptr<varnolt::ModelNode> node);
  void SetPrivateReference(DetachedDefinition target);

  varnolt::ModelNode* node_ = nullptr;
  DetachedDefinition privateTarget_;
  std::unique_ptr<varnolt::ModelNode> privateNode_;
};

// Whether the item is an element or named group with content shown under it.
bool IsExpandableItem(const ShadowNode* item);
bool IsOccurrenceItem(const ShadowNode* item);

// The occurrence item above `item` if there is one, else the item.
template <typename Item>
Item* OccurrenceItemOf(Item* item) {
  if (!item || IsOccurrenceItem(item)) return item;
  Item* parent = item->Parent();
  return IsOccurrenceItem(parent) ? parent : item;
}

// The item under an occurrence item if there is one, else the item.
template <typename Item>
Item* SkipOccurrenceItem(Item* item) {
  return IsOccurrenceItem(item) && item->FirstChild() ? item->FirstChild() : item;
}

ReadOnlyState ItemReadOnlyState(const ShadowNode* item);

// A tree of the same shape that borrows the same nodes. Its items have no kind.
std::unique_ptr<ShadowNode> BuildShadowTree(const ShadowNode* root);
// A tree that borrows the node and everything below it; references stay closed.
std::unique_ptr<ShadowNode> MirrorModelSubtree(ModelNode* node);
// Makes every node of the tree private, so that it can outlive its model.
void RebuildFromShadowTree(ShadowNode* root);
// Deletes the private nodes and leaves every item without a node.
void DiscardShadowCopy(ShadowNode* root);

}  // namespace varnolt

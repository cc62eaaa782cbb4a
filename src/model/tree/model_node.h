#pragma once

#include <cstdint>
#include <memory>

#include "model/tree/tree_node.h"
#include "model/tree/view_item_factory.h"

namespace varnolt {

class ElementNode;
class RefNode;

// A node of a content tree. Definitions are ElementNodes and references RefNodes; every other
// kind is a plain ModelNode.
class ModelNode : public TypedNode<ModelNode> {
 public:
  using TypedNode::TypedNode;

  // Null when the node is not one.
  ElementNode* AsDefinition();
  const ElementNode* AsDefinition() const;
  RefNode* AsReference();
  const RefNode* AsReference() const;

  // A reference's target; null for any other node.
  ElementNode* Target() const;
  // The definition that the node is or refers to; null for any other node.
  ElementNode* Definition();
  const ElementNode* Definition() const;
  // The root of the node's tree: inside a model, the definition that holds it.
  ModelNode* Top();
  const ModelNode* Top() const;

  // False on a node that the content analysis reported.
  bool ValidMark() const { return valid_; }
  void SetValidMark(bool valid);
  // Whether any node's valid mark changed since the flag was cleared.
  static bool MarksChanged();
  static void ClearMarksChanged();

  bool IsReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

  // The node without its children.
  virtual std::unique_ptr<ModelNode> Clone() const;
  // The node with its children; references share their targets. Null when a child has no legal
  // place in the copy.
  std::unique_ptr<ModelNode> CopySubtree() const;

  // An item without children that stands for this node.
  template <typename Item>
  std::unique_ptr<Item> MakeViewItem(const ViewItemFactory<Item>& factory) {
    std::unique_ptr<Item> item = factory.NewViewItem(Kind());
    if (item) item->SetModelNode(this);
    return item;
  }

 private:
  bool valid_ = true;
  bool readOnly_ = false;
};

// A use of an element or a named group. It never owns its target.
class RefNode final : public ModelNode {
 public:
  // The kind follows the target's.
  explicit RefNode(ElementNode* target = nullptr);

  // Marks the target. The kind stays.
  void SetTarget(ElementNode* target);
  void MarkTarget();

  std::unique_ptr<ModelNode> Clone() const override;
};

// TreeNode::Insert with the model's own rules: a child of a filled occurrence goes between it and
// its content, a child of a reference into the target, and definitions are never inserted.
bool InsertModelNode(ModelNode* node, InsertMode mode, ModelNode* target);

bool IsInNamedGroupDefinition(const ModelNode* node);
// Looks at the node, its later siblings and everything below them.
bool ContainsNamedGroupReference(const ModelNode* node);

enum class ReadOnlyState : std::uint8_t {
  Editable = 0,
  // A read-only definition, or an editable reference to one.
  DefinitionOnly = 1,
  NodeAndChildren = 2,
  NodeAndDefinition = 3,
  // A read-only node with nothing read-only below it.
  NodeOnly = 4,
};

ReadOnlyState GetReadOnlyState(const ModelNode* node);
// Whether the node itself may not be moved, changed or removed.
constexpr bool IsNodeLocked(ReadOnlyState state) {
  return state != ReadOnlyState::Editable && state != ReadOnlyState::DefinitionOnly;
}
// Marks the node and its subtree, but no referenced definition. Unless `nested`, the node must be
// a definition.
void SetReadOnlyMark(bool readOnly, bool nested, ModelNode* node);

}  // namespace varnolt

/*
 * Gives content nodes their typed access, copying, insertion and read-only state. A reference
 * holds its target as a borrowed first child, and much here leans on that: Target tells a borrowed
 * child from an owned one, insertion under a reference goes on to its target, and a copied
 * reference borrows the same one. Changes of validity raise one flag that all nodes share.
 */
#include "model/tree/model_node.h"

#include "model/tree/element_node.h"

namespace varnolt {
namespace {

bool marksChanged = false;

}  // namespace

const ElementNode* ModelNode::AsDefinition() const {
  return IsDefinition() ? dynamic_cast<const ElementNode*>(this) : nullptr;
}

ElementNode* ModelNode::AsDefinition() {
  return IsDefinition() ? dynamic_cast<ElementNode*>(this) : nullptr;
}

const RefNode* ModelNode::AsReference() const {
  return IsReference() ? dynamic_cast<const RefNode*>(this) : nullptr;
}

RefNode* ModelNode::AsReference() { return IsReference() ? dynamic_cast<RefNode*>(this) : nullptr; }

ElementNode* ModelNode::Target() const {
  // A first child that the node owns is content, not a target. The cast relies on a borrowed child
  // being a definition.
  return FirstOwnChild() ? nullptr : static_cast<ElementNode*>(FirstChild());
}

ElementNode* ModelNode::Definition() { return IsDefinition() ? AsDefinition() : Target(); }

const ElementNode* ModelNode::Definition() const {
  return IsDefinition() ? AsDefinition() : Target();
}

ModelNode* ModelNode::Top() {
  ModelNode* node = this;
  // Asking a definition for its parent would walk its whole table.
  while (ModelNode* parent = node->IsDefinition() ? nullptr : node->Parent()) node = parent;
  return node;
}

const ModelNode* ModelNode::Top() const { return const_cast<ModelNode*>(this)->Top(); }

void ModelNode::SetValidMark(bool valid) {
  // Only a real change raises the flag, and changing a mark back does not lower it.
  if (valid != valid_) marksChanged = true;
  valid_ = valid;
}

bool ModelNode::MarksChanged() { return marksChanged; }

void ModelNode::ClearMarksChanged() { marksChanged = false; }

std::unique_ptr<ModelNode> ModelNode::Clone() const { return std::make_unique<ModelNode>(Kind()); }

std::unique_ptr<ModelNode> ModelNode::CopySubtree() const {
  std::unique_ptr<ModelNode> copy = Clone();
  ModelNode* last = nullptr;
  for (const ModelNode* child : Children()) {
    std::unique_ptr<ModelNode> childCopy = child->CopySubtree();
    // Later children go after the previous one, since LastChild on a filled occurrence would put
    // them above its content.
    const bool placed = last ? InsertModelNode(childCopy.get(), InsertMode::After, last)
                             : InsertModelNode(childCopy.get(), InsertMode::LastChild, copy.get());
    if (!placed) return nullptr;
    // Released only once placed: a refused child is still owned here and is freed on return.
    last = childCopy.release();
  }
  return copy;
}

RefNode::RefNode(ElementNode* target)
    : ModelNode(target && target->IsNamedGroup() ? NodeKind::NamedGroupRef : NodeKind::ElementRef) {
  SetTarget(target);
}

void RefNode::SetTarget(ElementNode* target) {
  BorrowFirstChild(target);
  MarkTarget();
}

void RefNode::MarkTarget() {
  if (ElementNode* target = Target()) target->SetMark(true);
}

std::unique_ptr<ModelNode> RefNode::Clone() const {
  auto copy = std::make_unique<RefNode>(Target());
  // The constructor takes the kind from the target, so without this a NamedGroupRef that has no
  // target would become an ElementRef.
  copy->SetKind(Kind());
  return copy;
}

bool InsertModelNode(ModelNode* node, InsertMode mode, ModelNode* target) {
  if (!node || !target || node->IsDefinition()) return false;
  // A definition's siblings are the other definitions of its table, so nothing is placed beside or
  // above one.
  if (mode != InsertMode::LastChild) return !target->IsDefinition() && target->Insert(node, mode);

  // A reference without a target is refused by the null check of this second call.
  if (target->IsReference()) return InsertModelNode(node, mode, target->Target());
  if (target->IsOccurrence() && target->FirstChild()) {
    return target->FirstChild()->InsertAbove(node);
  }
  const NodeKind kind = target->Kind();
  if (kind == NodeKind::CData || kind == NodeKind::PCData || kind == NodeKind::Empty) return false;
  return target->AppendChild(node);
}

bool IsInNamedGroupDefinition(const ModelNode* node) {
  return node && node->Top()->Kind() == NodeKind::NamedGroupDef;
}

bool ContainsNamedGroupReference(const ModelNode* node) {
  // An ElementDef ends the walk, so its siblings in the table are not searched.
  for (; node && node->Kind() != NodeKind::ElementDef; node = node->NextSibling()) {
    for (const ModelNode* inner : node->Subtree()) {
      if (inner->Kind() == NodeKind::NamedGroupRef) return true;
    }
  }
  return false;
}

ReadOnlyState GetReadOnlyState(const ModelNode* node) {
  if (!node) return ReadOnlyState::Editable;
  const ElementNode* definition = node->Definition();
  const bool definitionLocked = definition && definition->IsReadOnly();
  if (node->IsDefinition() || !node->IsReadOnly()) {
    return definitionLocked ? ReadOnlyState::DefinitionOnly : ReadOnlyState::Editable;
  }
  if (definitionLocked) return ReadOnlyState::NodeAndDefinition;
  // For a reference the first child is its target, known to be editable by now, so the result is
  // NodeOnly.
  const ModelNode* child = node->FirstChild();
  return child && child->IsReadOnly() ? ReadOnlyState::NodeAndChildren : ReadOnlyState::NodeOnly;
}

void SetReadOnlyMark(bool readOnly, bool nested, ModelNode* node) {
  if (!node || !(nested || node->IsDefinition())) return;
  for (ModelNode* inner : node->Subtree()) inner->SetReadOnly(readOnly);
}

}  // namespace varnolt

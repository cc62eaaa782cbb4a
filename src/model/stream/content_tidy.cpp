#include "model/stream/content_tidy.h"

#include <utility>

#include "model/tree/element_node.h"

namespace varnolt {
namespace {

ModelNode* FirstOwnChild(const ModelNode& node) { return *node.Children().begin(); }

void ResolveInsertion(ModelNode& endMarker) {
  ModelNode* between = endMarker.PrevSibling();
  if (!between || BeginsInsertionOf(between, endMarker)) return;
  ModelNode* beginMarker = between->PrevSibling();
  if (!BeginsInsertionOf(beginMarker, endMarker)) return;

  beginMarker->Detach();
  std::unique_ptr<ModelNode> inserted = between->Detach();
  endMarker.SetKind(NodeKind::NamedGroupRef);
  if (ElementNode& group = *endMarker.Target(); !group.HasContent()) {
    group.Adopt(std::move(inserted));
    SimplifyContentTree(group);
  }
}

bool IsOccurrenceOverPcdata(const ModelNode& node) {
  return node.IsOccurrence() && node.FirstChild() && node.FirstChild()->Kind() == NodeKind::PCData;
}

// Deletes the occurrence and leaves its item, if it has one, in its place.
void Unwrap(ModelNode& occurrence) {
  if (ModelNode* item = occurrence.FirstChild()) {
    occurrence.Adopt(item->Detach(), InsertMode::Before);
  }
  occurrence.Detach();
}

}  // namespace

bool IsInsertionMarker(const ModelNode& node) {
  return node.Kind() == NodeKind::InsertionBegin || node.Kind() == NodeKind::InsertionEnd;
}

bool BeginsInsertionOf(const ModelNode* node, const ModelNode& partner) {
  return node && node->Kind() == NodeKind::InsertionBegin && node->Target() == partner.Target();
}

void NormaliseContentTree(ModelNode& node) {
  // Named groups do not nest, and none can hold declared content.
  if (node.Kind() == NodeKind::NamedGroupDef) return;
  if (node.Category() == NodeCategory::DeclaredContent) {
    ModelNode* next = node.NextSibling();
    if (next && next->Kind() == NodeKind::InsertionEnd) next->Detach();
  }

  for (ModelNode* child : node.Children()) {
    NormaliseContentTree(*child);
    if (child->Kind() == NodeKind::InsertionEnd) ResolveInsertion(*child);
  }
}

void SimplifyContentTree(ModelNode& node) {
  for (ModelNode* next = FirstOwnChild(node); next;) {
    ModelNode& child = *std::exchange(next, next->NextSibling());
    if (IsInsertionMarker(child)) {
      child.Detach();
    } else if (IsOccurrenceOverPcdata(child)) {
      Unwrap(child);
    } else {
      SimplifyContentTree(child);
    }
  }

  ModelNode* inner = FirstOwnChild(node);
  if (node.IsOccurrence() && inner && inner->IsOccurrence()) {
    if (inner->Kind() != node.Kind()) node.SetKind(NodeKind::ZeroOrMore);
    Unwrap(*inner);
  }
}

}  // namespace varnolt

#include "model/stream/content_stack.h"

#include <algorithm>

#include "model/stream/content_tidy.h"
#include "model/stream/stream_code.h"

namespace varnolt {
namespace {

ModelNode* Prepend(ModelNode& parent, std::unique_ptr<ModelNode> child) {
  ModelNode* first = parent.FirstChild();
  return first ? first->Adopt(std::move(child), InsertMode::Before)
               : parent.Adopt(std::move(child));
}

}  // namespace

bool ContentStack::JoinOccurrence(NodeKind kind) {
  Item occurrence{std::make_unique<ModelNode>(kind)};
  const ModelNode* item = TakeChild(occurrence);
  if (!item && !items_.IsEmpty()) {
    // The empty marker that stands for the item an empty occurrence lacks.
    items_.Pop();
    return PushJoined(std::move(occurrence));
  }
  if (item && item->Kind() == NodeKind::InsertionEnd) {
    const ModelNode* end = item;
    item = TakeChild(occurrence);
    TakeBeginMarker(occurrence, end);
  }
  // An occurrence of nothing is dropped with what it took.
  if (!item || IsInsertionMarker(*item)) return false;
  return PushJoined(std::move(occurrence));
}

bool ContentStack::JoinGroup(NodeKind kind, std::size_t count) {
  Item group{std::make_unique<ModelNode>(kind)};
  const ModelNode* partner = nullptr;
  while (const ModelNode* child = count > 0 ? TakeChild(group) : nullptr) {
    if (!partner || child->Kind() == NodeKind::InsertionEnd) partner = child;
    if (!IsInsertionMarker(*child)) --count;
  }
  TakeBeginMarker(group, partner);
  return PushJoined(std::move(group)) && count == 0;
}

std::unique_ptr<ModelNode> ContentStack::Pop() { return TopNode() ? items_.Pop().node : nullptr; }

void ContentStack::MoveInto(ModelNode& parent) {
  while (auto node = Pop()) Prepend(parent, std::move(node));
}

bool ContentStack::Clear() {
  const bool hadItems = std::any_of(items_.begin(), items_.end(),
                                    [](const Item& item) { return item.node != nullptr; });
  items_.Clear();
  return hadItems;
}

const ModelNode* ContentStack::TopNode() const {
  return items_.IsEmpty() ? nullptr : items_.Top()->node.get();
}

const ModelNode* ContentStack::TakeChild(Item& parent) {
  if (!TopNode()) return nullptr;
  parent.depth = std::max(parent.depth, items_.Top()->depth + 1);
  return Prepend(*parent.node, Pop());
}

void ContentStack::TakeBeginMarker(Item& parent, const ModelNode* partner) {
  if (partner && BeginsInsertionOf(TopNode(), *partner)) TakeChild(parent);
}

bool ContentStack::PushJoined(Item item) {
  if (item.depth > kMaxContentDepth) return false;
  items_.Push(std::move(item));
  return true;
}

}  // namespace varnolt

#pragma once

#include <cstddef>
#include <memory>

#include "model/foundation/ptr_stack.h"
#include "model/tree/model_node.h"

namespace varnolt {

// Puts content together from its postfix order: items wait here for the code that joins them.
// The markers around the text of an insertion travel with the items between them.
class ContentStack {
 public:
  void Push(std::unique_ptr<ModelNode> leaf) { items_.Push({std::move(leaf)}); }
  // Nothing joins items across it.
  void PushEmptyMarker() { items_.Push({}); }

  // These drop the items and return false when the result would be deeper than kMaxContentDepth.
  // They return false too when they lack items: an occurrence drops what it took, and a group keeps
  // it.
  bool JoinOccurrence(NodeKind kind);
  bool JoinGroup(NodeKind kind, std::size_t count);

  // Null when no item is on top.
  std::unique_ptr<ModelNode> Pop();
  // Makes the items above the last empty marker the first children of `parent`.
  void MoveInto(ModelNode& parent);

  // Returns whether there was any item to drop.
  bool Clear();

 private:
  struct Item {
    std::unique_ptr<ModelNode> node;  // null in an empty marker
    int depth = 1;
  };

  const ModelNode* TopNode() const;
  // Makes the top item the first child of `parent` and returns it; null when there is none.
  const ModelNode* TakeChild(Item& parent);
  void TakeBeginMarker(Item& parent, const ModelNode* partner);
  bool PushJoined(Item item);

  PtrStack<Item> items_;
};

}  // namespace varnolt

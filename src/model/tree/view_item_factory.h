#pragma once

#include <memory>

#include "model/tree/node_kind.h"

namespace varnolt {

// Makes the items of one view, in that view's layout. `Item` is a ShadowNode.
template <typename Item>
class ViewItemFactory {
 public:
  virtual ~ViewItemFactory() = default;

  // An item without links or model node.
  virtual std::unique_ptr<Item> NewViewItem(NodeKind kind) const = 0;
  // Builds the items for the content of the definition that `item` stands for.
  virtual bool ExpandNewItem(Item& item) = 0;
};

// The node's item with its content shown; null when it has content that cannot be shown.
template <typename Item, typename Node>
std::unique_ptr<Item> MakeViewItemInView(ViewItemFactory<Item>& view, Node& node) {
  std::unique_ptr<Item> item = node.MakeViewItem(view);
  if (item && !view.ExpandNewItem(*item) && node.FirstChild()) return nullptr;
  return item;
}

}  // namespace varnolt

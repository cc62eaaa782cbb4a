/*
 * Keeps a view's root items in order and the cursor off removed ones.
 */
#include "views/layout/node_list.h"

namespace varnolt {

ViewNode* NodeList::Insert(std::unique_ptr<ViewNode> item, ViewNode* preceding) {
  // With the cursor on the first root this stays null, which links the item in at the front.
  if (!preceding) preceding = Current() ? Current()->PrevSibling() : Last();
  return Link(std::move(item), preceding);
}

std::unique_ptr<ViewNode> NodeList::Remove(ViewNode* item) {
  // Must precede the removal, while the item still knows its next sibling.
  if (item && item == Current()) SetCursor(item->NextSibling());
  return ObjList::Remove(item);
}

ViewNode* NodeList::FindByModelNode(const ModelNode* node) const {
  for (ViewNode* root : *this) {
    if (root->ModelNode() == node) return root;
  }
  return nullptr;
}

ViewNode* NodeList::Last() const {
  ViewNode* last = nullptr;
  for (ViewNode* root : *this) last = root;
  return last;
}

}  // namespace varnolt

#pragma once

#include <cstddef>
#include <memory>

#include "model/tree/tree_node.h"

namespace varnolt {

// A list with a cursor that owns definitions, or items that stand for them, and chains them as
// siblings through their own links. `Item` is a TreeNode.
template <typename Item>
class ObjList {
 public:
  ObjList() = default;
  ObjList(const ObjList&) = delete;
  ObjList& operator=(const ObjList&) = delete;
  virtual ~ObjList() { Clear(); }

  // Range-for and Head leave the cursor alone.
  auto begin() const { return NodeRange<Item>(head_).begin(); }
  auto end() const { return NodeRange<Item>(head_).end(); }
  Item* Head() const { return head_; }
  std::size_t size() const { return size_; }
  bool IsEmpty() const { return !head_; }

  Item* First() { return cursor_ = head_; }
  Item* Next() { return cursor_ = cursor_ ? After(*cursor_) : head_; }
  Item* Current() const { return cursor_; }
  void SetCursor(Item* item) { cursor_ = item; }

  virtual bool Contains(const Item* item) const {
    const Item* listed = head_;
    while (listed && listed != item) listed = After(*listed);
    return listed != nullptr;
  }

  // Returns the item, or null when it is refused (and so deleted).
  virtual Item* Insert(std::unique_ptr<Item> item, Item* position) = 0;
  Item* AddFirst(std::unique_ptr<Item> item) { return Link(std::move(item), nullptr); }
  // Moves an item of this list to the front; false for any other.
  bool AddFirst(Item* item) { return item && (item == head_ || AddFirst(Remove(item))); }

  // Null when the item is not in the list. A cursor on it steps back, so that Next goes on.
  virtual std::unique_ptr<Item> Remove(Item* item) {
    if (!item || !Contains(item)) return nullptr;
    OnUnlinking(*item);
    return Unlink(*item);
  }
  void Clear() {
    while (head_) {
      OnUnlinking(*head_);
      Unlink(*head_);
    }
  }

 protected:
  static Item* After(const Item& item) { return static_cast<Item*>(item.NextSibling()); }
  static Item* Before(const Item& item) { return static_cast<Item*>(item.PrevSibling()); }

  // Links the item behind `previous`, or at the front when that is null. Only definitions.
  Item* Link(std::unique_ptr<Item> owned, Item* previous) {
    if (!owned || !owned->IsDefinition()) return nullptr;
    Item* item = owned.release();
    TreeNode::LinkNext(item, previous ? After(*previous) : head_);
    TreeNode::LinkNext(previous, item);
    if (!previous) head_ = item;
    ++size_;
    OnLinked(*item);
    return item;
  }

  virtual void OnLinked(Item&) {}
  virtual void OnUnlinking(Item&) {}

 private:
  std::unique_ptr<Item> Unlink(Item& item) {
    if (&item == head_) head_ = After(item);
    if (&item == cursor_) cursor_ = Before(item);
    item.Unlink();
    --size_;
    return std::unique_ptr<Item>(&item);
  }

  Item* head_ = nullptr;
  Item* cursor_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace varnolt

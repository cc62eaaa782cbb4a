#pragma once

#include <memory>

namespace varnolt {

class ViewNode;

// A pointer to a view item that turns null when the item is deleted.
class ItemRef {
 public:
  ItemRef() = default;
  ItemRef(ViewNode* item);

  ViewNode* Get() const { return cell_ ? *cell_ : nullptr; }
  ViewNode* operator->() const { return Get(); }
  ViewNode& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::shared_ptr<ViewNode*> cell_;
};

}  // namespace varnolt

#pragma once

#include <memory>

#include "model/tree/obj_list.h"
#include "views/layout/view_node.h"

namespace varnolt {

// The root items of one view.
class NodeList final : public ObjList<ViewNode> {
 public:
  // Behind `preceding`; without one, before the cursor, or at the end when there is no cursor.
  ViewNode* Insert(std::unique_ptr<ViewNode> item, ViewNode* preceding) override;
  // A cursor on the item moves on to the next.
  std::unique_ptr<ViewNode> Remove(ViewNode* item) override;

  ViewNode* FindByModelNode(const ModelNode* node) const;

 private:
  ViewNode* Last() const;
};

}  // namespace varnolt

/*
 * Builds an element's token tree by walking its model nodes depth first. A reference to a named
 * group gets no token of its own: the tree of the group's definition takes its place, built anew
 * at each use.
 */
#include "model/analysis/token_node.h"

#include "model/foundation/ptr_list.h"

namespace varnolt {
namespace {

class TokenTreeBuilder {
 public:
  std::unique_ptr<TokenNode> Build(ModelNode& node) {
    node.SetValidMark(true);
    if (ElementNode* group = GroupToOpen(node)) {
      openGroups_.Append(group);
      auto token = Build(*group);
      // The group is closed again so that a later reference beside this one is spelled out too.
      openGroups_.Remove(group);
      return token;
    }
    // Taking the number before the children are built is what makes the numbers a pre-order.
    auto token = std::make_unique<TokenNode>(node, nextNumber_++);
    TokenNode* last = nullptr;
    for (ModelNode* child : node.Children()) {
      last = last ? last->Adopt(Build(*child), InsertMode::After) : token->Adopt(Build(*child));
    }
    return token;
  }

 private:
  // A group that contains itself is spelled out only once.
  ElementNode* GroupToOpen(const ModelNode& node) const {
    ElementNode* target = node.Target();
    return target && target->IsNamedGroup() && !openGroups_.Contains(target) ? target : nullptr;
  }

  PtrList<ElementNode> openGroups_;
  int nextNumber_ = 0;
};

}  // namespace

TokenNode::TokenNode(varnolt::ModelNode& node, int number)
    : TypedNode(node.Kind()), number_(number) {
  SetModelNode(&node);
}

std::unique_ptr<TokenNode> BuildTokenTree(ElementNode& element) {
  return TokenTreeBuilder().Build(element);
}

}  // namespace varnolt

#pragma once

#include <memory>
#include <vector>

#include "model/tree/shadow_node.h"

namespace varnolt {

class TokenNode;

// Always in the order of the tokens' numbers.
using TokenList = std::vector<TokenNode*>;

// A node of a token tree: an element's content with each named group spelled out where it is
// used, so that several tokens may stand for one model node.
class TokenNode final : public TypedNode<TokenNode, ShadowNode> {
 public:
  TokenNode(varnolt::ModelNode& node, int number);

  // Its place in the tree's pre-order.
  int Number() const { return number_; }
  // Whether it matches something in a document: an element or #PCDATA.
  bool IsPrimitive() const { return Kind() == NodeKind::ElementRef || Kind() == NodeKind::PCData; }

  // The tokens that may match what comes right after this one.
  TokenList& Follow() { return follow_; }

  // Whether another token of the content matches the same thing.
  bool HasRival() const { return hasRival_; }
  void SetHasRival(bool hasRival) { hasRival_ = hasRival; }

 private:
  int number_;
  bool hasRival_ = false;
  TokenList follow_;
};

// Also makes every node that gets a token valid again.
std::unique_ptr<TokenNode> BuildTokenTree(ElementNode& element);

}  // namespace varnolt

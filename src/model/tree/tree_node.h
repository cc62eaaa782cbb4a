#pragma once

#include <cstddef>
#include <memory>

#include "model/tree/node_kind.h"

namespace varnolt {

// The base of every model, shadow and view node: a kind and three links.
//
// The links own by hand: a node deletes its children, so unlink a node before deleting it, and
// link only nodes that are linked nowhere else. The one exception is a model reference, whose
// first-child link borrows its target definition.
class TreeNode {
 public:
  explicit TreeNode(NodeKind kind = NodeKind::Undefined) : kind_(kind) {}
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;
  virtual ~TreeNode();

  NodeKind Kind() const { return kind_; }
  void SetKind(NodeKind kind) { kind_ = kind; }
  NodeCategory Category() const { return KindCategory(kind_); }
  bool IsDefinition() const { return IsDefinitionKind(kind_); }
  bool IsReference() const { return IsReferenceKind(kind_); }
  bool IsOccurrence() const { return Category() == NodeCategory::Occurrence; }

  TreeNode* FirstChild() const { return firstChild_; }
  TreeNode* NextSibling() const { return next_; }
  TreeNode* PrevSibling() const { return back_ && back_->next_ == this ? back_ : nullptr; }
  TreeNode* LastChild() const;
  TreeNode* NthChild(int n) const;  // counted from 1
  TreeNode* Parent() const;         // passes every earlier sibling
  TreeNode* DeepestFirstDescendant();

  // These walks test no kinds: they enter a reference's target, and go on from one root to the
  // next where roots are chained.
  TreeNode* PreorderNext() const;
  TreeNode* PreorderNextSkipChildren() const;
  TreeNode* PostorderNext() const;
  // The next node in pre-order inside the subtree of `top`; never a reference's target.
  TreeNode* NextWithin(const TreeNode* top) const;

  // When these return false nothing has changed, and the caller still owns `node`.
  bool InsertAbove(TreeNode* node);  // `node` must be childless
  bool AppendChild(TreeNode* node);
  bool InsertBefore(TreeNode* node);  // refused on a root
  bool InsertAfter(TreeNode* node);   // refused on a root
  bool Insert(TreeNode* node, InsertMode mode);

  // Takes the node out with its subtree. Returns the node that it hung from (its previous sibling
  // or else its parent), or for a root its next sibling.
  TreeNode* Unlink();
  // Takes the node out and leaves its children in its place; returns what Unlink would. Several
  // children can only move from a group into a group: otherwise null, and nothing changes.
  TreeNode* SpliceOut();
  // Deletes the first child, or lets go of a reference's target. Returns whether there was one.
  bool DropFirstChild();

  // Either side may be null.
  static void LinkChild(TreeNode* parent, TreeNode* child);
  static void LinkNext(TreeNode* node, TreeNode* follower);

 protected:
  // Sets the first-child link without a link back.
  void BorrowFirstChild(TreeNode* target);
  TreeNode* FirstOwnChild() const { return borrowsFirstChild_ ? nullptr : firstChild_; }
  virtual void OnLastChildRemoved() {}

 private:
  void HandPlaceTo(TreeNode* successor);

  NodeKind kind_;
  bool borrowsFirstChild_ = false;
  TreeNode* back_ = nullptr;  // the parent of a first child, else the previous sibling
  TreeNode* next_ = nullptr;
  TreeNode* firstChild_ = nullptr;
};

// A run of nodes for range-for: a sibling chain, or with a `top` its subtree in pre-order. The
// current node must stay linked until the walk has left it.
template <typename Node>
class NodeRange {
 public:
  class Iterator {
   public:
    using value_type = Node*;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(TreeNode* node, const TreeNode* top) : node_(node), top_(top) {}

    Node* operator*() const { return static_cast<Node*>(node_); }
    Iterator& operator++() {
      node_ = top_ ? node_->NextWithin(top_) : node_->NextSibling();
      return *this;
    }
    bool operator==(const Iterator& other) const { return node_ == other.node_; }

   private:
    TreeNode* node_ = nullptr;
    const TreeNode* top_ = nullptr;
  };

  explicit NodeRange(TreeNode* first, const TreeNode* top = nullptr) : begin_(first, top) {}

  Iterator begin() const { return begin_; }
  Iterator end() const { return {}; }

 private:
  Iterator begin_;
};

// Gives a family of nodes links of its own type: `class Item : public TypedNode<Item, Base>`.
// Every node of one tree must then be an Item.
template <typename Node, typename Base = TreeNode>
class TypedNode : public Base {
 public:
  using Base::Base;

  Node* FirstChild() const { return Cast(TreeNode::FirstChild()); }
  Node* NextSibling() const { return Cast(TreeNode::NextSibling()); }
  Node* PrevSibling() const { return Cast(TreeNode::PrevSibling()); }
  Node* LastChild() const { return Cast(TreeNode::LastChild()); }
  Node* NthChild(int n) const { return Cast(TreeNode::NthChild(n)); }
  Node* Parent() const { return Cast(TreeNode::Parent()); }
  Node* DeepestFirstDescendant() { return Cast(TreeNode::DeepestFirstDescendant()); }
  Node* PreorderNext() const { return Cast(TreeNode::PreorderNext()); }
  Node* PreorderNextSkipChildren() const { return Cast(TreeNode::PreorderNextSkipChildren()); }
  Node* PostorderNext() const { return Cast(TreeNode::PostorderNext()); }
  Node* NextWithin(const TreeNode* top) const { return Cast(TreeNode::NextWithin(top)); }

  // A model reference has no children: its target is not one.
  NodeRange<Node> Children() const { return NodeRange<Node>(this->FirstOwnChild()); }
  // This node and everything below it, in pre-order.
  NodeRange<Node> Subtree() { return NodeRange<Node>(this, this); }
  NodeRange<const Node> Subtree() const {
    return NodeRange<const Node>(const_cast<TypedNode*>(this), this);
  }

  // Insert for an owned node. Returns it, or deletes it and returns null when refused.
  Node* Adopt(std::unique_ptr<Node> node, InsertMode mode = InsertMode::LastChild) {
    return this->Insert(node.get(), mode) ? node.release() : nullptr;
  }
  // Unlinks a node that has a parent, and hands it over with its subtree.
  std::unique_ptr<Node> Detach() {
    this->Unlink();
    return std::unique_ptr<Node>(Cast(this));
  }

 private:
  static Node* Cast(TreeNode* node) { return static_cast<Node*>(node); }
};

}  // namespace varnolt

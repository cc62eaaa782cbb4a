#include "model/tree/tree_node.h"

namespace varnolt {

// Each child's own children move up before it dies, so that no depth of tree recurses.
TreeNode::~TreeNode() {
  while (TreeNode* child = FirstOwnChild()) {
    if (TreeNode* grandchild = child->FirstOwnChild()) {
      LinkNext(child->LastChild(), child->next_);
      LinkChild(this, grandchild);
      child->firstChild_ = nullptr;
    } else {
      LinkChild(this, child->next_);
    }
    child->back_ = child->next_ = nullptr;
    delete child;
  }
}

TreeNode* TreeNode::LastChild() const {
  TreeNode* child = firstChild_;
  while (child && child->next_) child = child->next_;
  return child;
}

TreeNode* TreeNode::NthChild(int n) const {
  TreeNode* child = n > 0 ? firstChild_ : nullptr;
  while (child && --n > 0) child = child->next_;
  return child;
}

TreeNode* TreeNode::Parent() const {
  const TreeNode* node = this;
  while (node->PrevSibling()) node = node->back_;
  return node->back_;
}

TreeNode* TreeNode::DeepestFirstDescendant() {
  TreeNode* node = this;
  while (node->firstChild_) node = node->firstChild_;
  return node;
}

TreeNode* TreeNode::PreorderNext() const {
  return firstChild_ ? firstChild_ : PreorderNextSkipChildren();
}

TreeNode* TreeNode::PreorderNextSkipChildren() const {
  for (const TreeNode* node = this; node; node = node->Parent()) {
    if (node->next_) return node->next_;
  }
  return nullptr;
}

TreeNode* TreeNode::PostorderNext() const {
  return next_ ? next_->DeepestFirstDescendant() : Parent();
}

TreeNode* TreeNode::NextWithin(const TreeNode* top) const {
  if (TreeNode* child = FirstOwnChild()) return child;
  for (const TreeNode* node = this; node && node != top; node = node->Parent()) {
    if (node->next_) return node->next_;
  }
  return nullptr;
}

bool TreeNode::InsertAbove(TreeNode* node) {
  if (!node || node->firstChild_) return false;
  HandPlaceTo(node);
  LinkNext(node, next_);
  next_ = nullptr;
  LinkChild(node, this);
  return true;
}

bool TreeNode::AppendChild(TreeNode* node) {
  if (!node || borrowsFirstChild_) return false;
  if (firstChild_) {
    LinkNext(LastChild(), node);
  } else {
    LinkChild(this, node);
  }
  return true;
}

bool TreeNode::InsertBefore(TreeNode* node) {
  if (!node || !back_) return false;
  HandPlaceTo(node);
  LinkNext(node, this);
  return true;
}

bool TreeNode::InsertAfter(TreeNode* node) {
  if (!node || !back_) return false;
  LinkNext(node, next_);
  LinkNext(this, node);
  return true;
}

bool TreeNode::Insert(TreeNode* node, InsertMode mode) {
  switch (mode) {
    case InsertMode::Above: return InsertAbove(node);
    case InsertMode::LastChild: return AppendChild(node);
    case InsertMode::Before: return InsertBefore(node);
    case InsertMode::After: return InsertAfter(node);
  }
  return false;
}

TreeNode* TreeNode::Unlink() {
  TreeNode* neighbour = back_ ? back_ : next_;
  HandPlaceTo(next_);
  back_ = next_ = nullptr;
  return neighbour;
}

TreeNode* TreeNode::SpliceOut() {
  // What a view shows under a reference belongs to the target: it goes with the reference.
  if (!FirstOwnChild() || IsReference()) {
    if (borrowsFirstChild_) BorrowFirstChild(nullptr);
    return Unlink();
  }
  if (firstChild_->next_) {
    const TreeNode* parent = Parent();
    if (!parent || !IsGroupKind(kind_) || !IsGroupKind(parent->kind_)) return nullptr;
  }
  TreeNode* neighbour = back_ ? back_ : next_;
  TreeNode* last = LastChild();
  HandPlaceTo(firstChild_);
  LinkNext(last, next_);
  back_ = next_ = firstChild_ = nullptr;
  return neighbour;
}

bool TreeNode::DropFirstChild() {
  if (!firstChild_) return false;
  if (TreeNode* child = FirstOwnChild()) {
    child->Unlink();
    delete child;
  } else {
    BorrowFirstChild(nullptr);
  }
  return true;
}

void TreeNode::LinkChild(TreeNode* parent, TreeNode* child) {
  if (child) child->back_ = parent;
  if (!parent) return;
  parent->firstChild_ = child;
  parent->borrowsFirstChild_ = false;
  if (!child) parent->OnLastChildRemoved();
}

void TreeNode::LinkNext(TreeNode* node, TreeNode* follower) {
  if (node) node->next_ = follower;
  if (follower) follower->back_ = node;
}

void TreeNode::BorrowFirstChild(TreeNode* target) {
  firstChild_ = target;
  borrowsFirstChild_ = target != nullptr;
}

// Makes the link that leads to this node lead to `successor`.
void TreeNode::HandPlaceTo(TreeNode* successor) {
  if (PrevSibling()) {
    LinkNext(back_, successor);
  } else {
    LinkChild(back_, successor);
  }
}

}  // namespace varnolt

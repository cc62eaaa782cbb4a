/*
 * Brings view items back in line with the model's nodes and finds what shows in place of a folded
 * item. The walk goes from the root down; where children differ from the nodes, they are detached
 * into a pool keyed by node, and the new row is built from that pool, with fresh items for nodes
 * that have none there.
 */
#include "views/tree/item_mirror.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "views/layout/view_tree.h"

namespace varnolt {
namespace {

// Only compares node addresses, so a node that has left the model is not read. A null holder
// matches just an item without children.
bool ChildrenMatch(const ViewNode& item, const ModelNode* holder) {
  const ViewNode* child = item.FirstChild();
  const ModelNode* node = holder ? holder->FirstChild() : nullptr;
  while (child && node && child->ModelNode() == node) {
    child = child->NextSibling();
    node = node->NextSibling();
  }
  return !child && !node;
}

// Where items and nodes differ, takes the items apart and puts them together in the nodes' order.
// Those that are left over die with it.
class Mirror {
 public:
  explicit Mirror(ViewType type) : type_(type) {}

  void Follow(ViewNode& item) {
    ModelNode& node = *item.ModelNode();
    item.SetKind(node.Kind());
    // A closed item stays closed, whatever its content is now.
    if (item.IsNamed() && !item.FirstChild()) return;

    // A reference shows the children of its target. With no target it loses its items and gets no
    // new ones.
    ModelNode* holder = node.IsReference() ? node.Target() : &node;
    if (!ChildrenMatch(item, holder)) {
      DismantleChildren(item);
      // A reference that has a new target closes.
      if (holder && (!node.IsReference() || HasSpareWithin(*holder))) Assemble(item, *holder);
    }
    for (ViewNode* child : item.Children()) Follow(*child);
  }

 private:
  // References keep their content: it belongs to another definition.
  void DismantleChildren(ViewNode& item) {
    while (ViewNode* child = item.FirstChild()) {
      if (!child->IsReference()) DismantleChildren(*child);
      spares_[child->ModelNode()] = child->Detach();
    }
  }

  // Tells whether the pool has an item for any node of the definition; if not, a reference to it
  // has nothing open worth keeping.
  bool HasSpareWithin(const ModelNode& definition) const {
    for (const ModelNode* node : definition.Subtree()) {
      if (spares_.contains(node)) return true;
    }
    return false;
  }

  void Assemble(ViewNode& item, const ModelNode& holder) {
    ViewNode* last = nullptr;
    for (ModelNode* node : holder.Children()) {
      last = last ? last->Adopt(ItemFor(*node), InsertMode::After) : item.Adopt(ItemFor(*node));
    }
    // The item that carried a run's mark may be gone from the new row.
    MendFolds(item.FirstChild());
  }

  std::unique_ptr<ViewNode> ItemFor(ModelNode& node) {
    // Extracting takes the item out of the pool, so it cannot be used twice.
    auto spare = spares_.extract(&node);
    return spare ? std::move(spare.mapped()) : MakeViewItem(type_, node);
  }

  ViewType type_;
  std::unordered_map<const ModelNode*, std::unique_ptr<ViewNode>> spares_;
};

}  // namespace

void MirrorModel(ViewNode& root, ViewType type) { Mirror(type).Follow(root); }

// If a run of a mark and two elided items loses its mark, the first elided item becomes the mark
// and the second stays elided.
void MendFolds(ViewNode* first) {
  bool inRun = false;
  for (ViewNode* item : NodeRange<ViewNode>(first)) {
    if (item->IsElided() && !inRun) {
      item->SetElided(false);
      item->SetEllipsis(true);
    }
    inRun = item->IsFolded();
  }
}

ViewNode* FindItem(ViewNode& root, const ModelNode* node) {
  for (ViewNode* item : root.Subtree()) {
    if (item->ModelNode() == node) return item;
  }
  return nullptr;
}

bool IsFoldedAway(const ViewNode& item) {
  const ViewNode* folded = &item;
  while (folded && !folded->IsFolded()) folded = folded->Parent();
  return folded != nullptr;
}

// Takes the outermost fold above the item, since inner ones are hidden themselves, and then goes
// back to the start of its run.
ViewNode& StandInFor(ViewNode& item) {
  ViewNode* outermost = &item;
  for (ViewNode* above = item.Parent(); above; above = above->Parent()) {
    if (above->IsFolded()) outermost = above;
  }
  while (outermost->IsElided() && outermost->PrevSibling()) outermost = outermost->PrevSibling();
  return *outermost;
}

void Unfold(ViewNode& item) {
  while (ShowStructure(StandInFor(item))) {
  }
}

}  // namespace varnolt

#pragma once

#include <algorithm>
#include <compare>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace vtdsetup {

// Where a key counts among the keys that equal it.
enum class Tie { Before, After };
enum class Step { Forward, Back };

struct FindOptions {
  Tie tie = Tie::Before;
  bool stepBack = false;  // the entry before the key's place instead of the one after it
  bool exact = true;      // only an entry with an equal key
};

// An ordered map that may hold a key more than once: a B-tree whose entries all lie in linked
// leaves. Keys have their type's order unless a derived class gives another. Inserting and erasing
// spoil all positions but the one returned.
template <typename Key, typename Value>
class OrderedTree {
 public:
  static constexpr int kNodeCapacity = 200;

  struct Node;

  // In a leaf an entry; in an inner node a child, under the first key of the child's subtree.
  struct Slot {
    Key key;
    Value value{};
    std::unique_ptr<Node> child;
  };

  struct Node {
    std::vector<Slot> slots;
    Node* parent = nullptr;
    Node* previous = nullptr;  // on the same level
    Node* next = nullptr;
    int indexInParent = 0;
    bool leaf = true;

    int Count() const { return static_cast<int>(slots.size()); }
  };

  struct Position {
    Node* node = nullptr;
    int index = 0;

    explicit operator bool() const { return node != nullptr; }
    const Key& GetKey() const { return node->slots[index].key; }
    Value& GetValue() const { return node->slots[index].value; }
    bool operator==(const Position&) const = default;
  };

  virtual ~OrderedTree() = default;

  virtual std::weak_ordering Compare(const Key& a, const Key& b) const { return a <=> b; }

  void Clear() { root_.reset(); }

  // The key's place in a leaf, which may be just past the leaf's last entry.
  Position Search(const Key& key, Tie tie) const {
    const auto precedesKey = [&](const Slot& slot) {
      const std::weak_ordering order = Compare(key, slot.key);
      return std::is_eq(order) ? tie == Tie::After : std::is_gt(order);
    };
    for (Node* node = root_.get(); node;) {
      const auto& slots = node->slots;
      const int index =
          std::partition_point(slots.begin(), slots.end(), precedesKey) - slots.begin();
      if (node->leaf) return {node, index};
      node = slots[std::max(index - 1, 0)].child.get();
    }
    return {};
  }

  // Without options, the first entry with an equal key.
  Position Find(const Key& key, FindOptions options = {}) const {
    const Position place = Search(key, options.tie);
    const Position found = options.stepBack ? StepBack(place) : EntryFrom(place);
    if (found && options.exact && std::is_neq(Compare(key, found.GetKey()))) return {};
    return found;
  }

  Position Insert(Key key, Value value, Tie tie = Tie::After) {
    if (!root_) root_ = std::make_unique<Node>();
    const Position place = Search(key, tie);
    return InsertAt(*place.node, place.index, {std::move(key), std::move(value)});
  }

  // Returns the entry that followed, or with Step::Back the one that preceded.
  Position Erase(Position position, Step direction = Step::Forward) {
    const Position gap = RemoveAt(*position.node, position.index);
    return direction == Step::Back ? StepBack(gap) : EntryFrom(gap);
  }

  Position First() const {
    Node* node = root_.get();
    while (node && !node->leaf) node = node->slots.front().child.get();
    return {node, 0};
  }

  Position Last() const {
    Node* node = root_.get();
    while (node && !node->leaf) node = node->slots.back().child.get();
    return LastOf(node);
  }

  static Position StepForward(Position position) {
    return EntryFrom({position.node, position.index + 1});
  }

  static Position StepBack(Position position) {
    if (!position) return {};
    if (position.index == 0) return LastOf(position.node->previous);
    return {position.node, position.index - 1};
  }

 private:
  static constexpr int kHalf = kNodeCapacity / 2;

  static Position LastOf(Node* node) {
    return node ? Position{node, node->Count() - 1} : Position{};
  }

  // The entry at a place, which past the end of a node is the first of the next.
  static Position EntryFrom(Position place) {
    if (!place) return {};
    return place.index < place.node->Count() ? place : Position{place.node->next, 0};
  }

  static void AdoptChildren(Node& node, int from) {
    for (int i = from; !node.leaf && i < node.Count(); ++i) {
      node.slots[i].child->parent = &node;
      node.slots[i].child->indexInParent = i;
    }
  }

  static void PublishFirstKey(const Node& node) {
    for (const Node* child = &node; child->parent; child = child->parent) {
      child->parent->slots[child->indexInParent].key = node.slots.front().key;
      if (child->indexInParent != 0) break;
    }
  }

  // Appends the slots of `source` from `first` on to `target`.
  static void MoveSlots(Node& source, int first, Node& target) {
    const int formerCount = target.Count();
    std::move(source.slots.begin() + first, source.slots.end(), std::back_inserter(target.slots));
    source.slots.erase(source.slots.begin() + first, source.slots.end());
    AdoptChildren(target, formerCount);
  }

  static Slot SlotFor(std::unique_ptr<Node> child) {
    Slot slot{.key = child->slots.front().key};
    slot.child = std::move(child);
    return slot;
  }

  Position InsertAt(Node& node, int index, Slot slot) {
    if (node.Count() == kNodeCapacity) {
      Node& upper = Split(node);
      if (index > kHalf) return InsertAt(upper, index - kHalf, std::move(slot));
    }
    node.slots.insert(node.slots.begin() + index, std::move(slot));
    AdoptChildren(node, index);
    if (index == 0) PublishFirstKey(node);
    return {&node, index};
  }

  // Returns the new node, which has taken the upper half.
  Node& Split(Node& node) {
    if (!node.parent) AddLevel();
    auto upper =
        std::make_unique<Node>(Node{.previous = &node, .next = node.next, .leaf = node.leaf});
    MoveSlots(node, kHalf, *upper);
    if (node.next) node.next->previous = upper.get();
    node.next = upper.get();
    InsertAt(*node.parent, node.indexInParent + 1, SlotFor(std::move(upper)));
    return *node.next;
  }

  void AddLevel() {
    auto root = std::make_unique<Node>(Node{.leaf = false});
    InsertAt(*root, 0, SlotFor(std::move(root_)));
    root_ = std::move(root);
  }

  static bool CanMerge(const Node* left, const Node* right) {
    return left && right && left->parent == right->parent &&
           left->Count() + right->Count() <= kNodeCapacity;
  }

  void MergeWithNext(Node& node) {
    MoveSlots(*node.next, 0, node);
    Discard(*node.next);
  }

  void Discard(Node& node) {
    if (node.previous) node.previous->next = node.next;
    if (node.next) node.next->previous = node.previous;
    if (node.parent) {
      RemoveAt(*node.parent, node.indexInParent);
    } else {
      Clear();
    }
  }

  // Returns the place of the gap, which may be just past the last slot of its node.
  Position RemoveAt(Node& start, int index) {
    Node* node = &start;
    node->slots.erase(node->slots.begin() + index);
    AdoptChildren(*node, index);
    while (CanMerge(node, node->next)) MergeWithNext(*node);
    while (CanMerge(node->previous, node)) {
      node = node->previous;
      index += node->Count();
      MergeWithNext(*node);
    }
    if (node->slots.empty()) return DiscardEmpty(*node);
    if (index == 0) PublishFirstKey(*node);
    return {node, index};
  }

  Position DiscardEmpty(Node& node) {
    Position gap{node.next, 0};
    if (!gap && node.previous) gap = {node.previous, node.previous->Count()};
    Discard(node);
    return gap;
  }

  std::unique_ptr<Node> root_;
};

}  // namespace vtdsetup

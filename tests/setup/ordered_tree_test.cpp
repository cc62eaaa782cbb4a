/*
 * Tests the ordered tree, which keeps equal keys side by side, by comparing it with a
 * std::multimap. Small trees pin down where a leaf splits and merges and where a search or an
 * erasure lands; a long random run then applies the same insertions and erasures to both
 * containers and now and then compares them in full. The structural check starts at each leaf and
 * climbs to the root, so it covers the inner nodes as well.
 */
#include "setup/base/ordered_tree.h"

#include <map>
#include <random>
#include <string>

#include <gmock/gmock.h>

namespace vtdsetup {
namespace {

using Tree = OrderedTree<int, int>;
using Entries = std::vector<std::pair<const int, int>>;
using testing::ElementsAre;

// Follows the links between leaves from the first one, so the sizes come in key order.
std::vector<int> LeafSizes(const Tree& tree) {
  std::vector<int> sizes;
  for (const Tree::Node* leaf = tree.First().node; leaf; leaf = leaf->next) {
    sizes.push_back(leaf->Count());
  }
  return sizes;
}

// Checks this node and then its ancestors. A node holds 1 to kNodeCapacity slots, its next
// neighbour points back at it, and the parent's slot owns it and repeats its first key. The root
// has no neighbours.
bool IsSound(const Tree::Node& node) {
  if (node.slots.empty() || node.Count() > Tree::kNodeCapacity) return false;
  if (node.next && node.next->previous != &node) return false;
  if (!node.parent) return !node.next && !node.previous;
  const Tree::Slot& slot = node.parent->slots.at(node.indexInParent);
  return slot.child.get() == &node && slot.key == node.slots.front().key && IsSound(*node.parent);
}

void ExpectSame(const Tree& tree, const std::multimap<int, int>& model) {
  Entries entries;
  for (Tree::Position at = tree.First(); at; at = Tree::StepForward(at)) {
    // Once per leaf is enough, as the check does not depend on the position within it.
    if (at.index == 0) {
      ASSERT_TRUE(IsSound(*at.node));
    }
    entries.emplace_back(at.GetKey(), at.GetValue());
  }
  // Compares sequences, so entries with equal keys must come in the same order, too.
  ASSERT_TRUE(entries == Entries(model.begin(), model.end()));
}

TEST(OrderedTreeTest, SplitsAFullLeafAndMergesItAgain) {
  Tree tree;
  // Keys 0 to 200 are one more than the 200 that a node holds. The split leaves 0 to 99 on the
  // left and 100 to 200 on the right.
  for (int key = 0; key <= Tree::kNodeCapacity; ++key) tree.Insert(key, key);
  EXPECT_THAT(LeafSizes(tree), ElementsAre(100, 101));
  // This search and the next have to cross the border between the two leaves.
  EXPECT_EQ(tree.Find(100, {.stepBack = true, .exact = false}).GetKey(), 99);
  EXPECT_EQ(tree.Find(99, {.tie = Tie::After, .exact = false}).GetKey(), 100);
  EXPECT_FALSE(tree.Find(-1));

  // Nothing follows the last entry, so the result is empty. The 200 entries left fit in one leaf
  // again, and the two are merged.
  EXPECT_FALSE(tree.Erase(tree.Last()));
  EXPECT_THAT(LeafSizes(tree), ElementsAre(200));
  EXPECT_FALSE(tree.Erase(tree.First(), Step::Back));
  EXPECT_EQ(tree.Erase(tree.Find(50), Step::Back).GetKey(), 49);
}

TEST(OrderedTreeTest, AgreesWithAMultimapWhileItGrowsToThreeLevelsAndEmpties) {
  constexpr int kEntries = 45'000;
  constexpr int kKeys = 20'000;
  constexpr int kCheckEvery = 5000;
  // Seeded by default, so a failure comes back in the same way on the next run.
  std::minstd_rand random;
  Tree tree;
  std::multimap<int, int> model;
  for (int value = 0; value < kEntries; ++value) {
    // The range of keys drifts down by up to 4,499, so new smallest keys keep arriving and the
    // first keys stored in the parents have to follow.
    const int key = static_cast<int>(random() % kKeys) - value / 10;
    const bool before = random() % 2 == 0;
    ASSERT_EQ(tree.Insert(key, value, before ? Tie::Before : Tie::After).GetValue(), value);
    // The hint puts the entry directly before or after those with an equal key, as Tie does in the
    // tree.
    model.emplace_hint(before ? model.lower_bound(key) : model.upper_bound(key), key, value);
  }
  // 45,000 entries need at least 225 leaves, more than the 200 that one parent can hold, hence a
  // third level.
  ASSERT_NE(tree.First().node->parent->parent, nullptr);

  // Runs of neighbours go, so that whole subtrees empty beside full ones.
  Tree::Position at;
  for (auto expected = model.end(); !model.empty();) {
    if (model.size() % kCheckEvery == 0) ExpectSame(tree, model);
    // Starts a new run when the last one reached the end, or by chance about once in 3,000
    // erasures.
    if (!at || random() % 3000 == 0) {
      expected = model.lower_bound(static_cast<int>(random() % kKeys));
      if (expected == model.end()) expected = model.begin();
      // The search must give the first of several equal keys, as the model's position does.
      at = tree.Find(expected->first);
    }
    ASSERT_EQ(at.GetValue(), expected->second);
    at = tree.Erase(at);
    expected = model.erase(expected);
    ASSERT_EQ(static_cast<bool>(at), expected != model.end());
  }
  EXPECT_FALSE(tree.First());
}

template <typename Key>
void ExpectOrder(const Key& smaller, const Key& larger) {
  // The larger key goes in first, so the order found cannot be that of insertion.
  OrderedTree<Key, int> tree;
  tree.Insert(larger, 0);
  tree.Insert(smaller, 0);
  EXPECT_TRUE(tree.First().GetKey() == smaller);
}

TEST(OrderedTreeTest, EachKindOfKeyHasItsOwnOrder) {
  ExpectOrder(-1, 1);
  ExpectOrder(1U, ~0U);
  // Characters compare as unsigned: 0x7A comes before 0xE9, which as a signed char would be
  // negative and come first.
  ExpectOrder<std::string>("z", "\xE9");
  ExpectOrder<std::u16string>(u"ab", u"ab\xFFFD");
}

}  // namespace
}  // namespace vtdsetup

/*
 * Checks an ordered index that allows equal keys, from insertion through seeking and stepping to
 * removal. Positions are passed from one call to the next, and a search or step that finds nothing
 * gives an invalid position instead of failing. A second set of tests fills indexes with other key
 * types to see how each is ordered.
 */
#include "model/foundation/btree_index.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "model/foundation/string.h"

namespace varnolt {
namespace {

using testing::ElementsAre;

class BTreeIndexTest : public testing::Test {
 protected:
  // The letters spell the expected order a to e. The three entries with key 20 differ only in the
  // tie rule: d goes after c and b goes before it, whatever the order of insertion.
  BTreeIndexTest() {
    index.Insert(30, 'e');
    index.Insert(20, 'c');
    index.Insert(20, 'd', Tie::AfterEquals);
    index.Insert(20, 'b', Tie::BeforeEquals);
    index.Insert(10, 'a');
  }

  BTreeIndex<int, char> index;
};

TEST_F(BTreeIndexTest, SeeksOnEitherSideOfEqualKeys) {
  using enum Seek;
  // A zero stands for no entry, because ValueAt gives that for an invalid position. Key 25 is
  // missing, so no seek for an equal key finds it, while 99 still has e as the last entry not
  // above it.
  const std::tuple<int, Seek, char> cases[] = {
      {20, FirstEqual, 'b'},   {20, LastEqual, 'd'},     {25, FirstEqual, 0}, {25, LastEqual, 0},
      {20, FirstAbove, 'e'},   {15, FirstNotBelow, 'b'}, {30, FirstAbove, 0}, {20, LastBelow, 'a'},
      {20, LastNotAbove, 'd'}, {99, LastNotAbove, 'e'},  {5, LastNotAbove, 0}};
  for (const auto& [key, seek, value] : cases) {
    EXPECT_EQ(index.ValueAt(index.Find(key, seek)), value) << key << " " << static_cast<int>(seek);
  }
}

TEST_F(BTreeIndexTest, StepsAndRemovesInBothDirections) {
  std::string backwards;
  for (auto at = index.Last(); index.IsValid(at); at = index.StepBack(at)) backwards += at->second;
  EXPECT_EQ(backwards, "edcba");

  // Remove returns the neighbour in the given direction, by default the next. Taking b yields c;
  // taking e towards the front yields d. Then d has no successor and a no predecessor, which
  // leaves only c, and removing the invalid position for 99 changes nothing.
  EXPECT_EQ(index.ValueAt(index.Remove(index.Find(20))), 'c');
  EXPECT_EQ(index.ValueAt(index.Remove(index.Last(), Towards::Previous)), 'd');
  EXPECT_FALSE(index.IsValid(index.Remove(index.Last())));
  EXPECT_FALSE(index.IsValid(index.Remove(index.First(), Towards::Previous)));
  EXPECT_FALSE(index.IsValid(index.Remove(index.Find(99), Towards::Previous)));
  EXPECT_EQ(index.size(), 1U);
  index.Clear();
  EXPECT_FALSE(index.IsValid(index.Last()));
}

template <typename Key, typename Less = std::less<Key>>
std::vector<Key> Ordered(const std::vector<Key>& keys) {
  BTreeIndex<Key, int, Less> index;
  for (const Key& key : keys) index.Insert(key, 0);
  std::vector<Key> ordered;
  for (const auto& [key, value] : index) ordered.push_back(key);
  return ordered;
}

TEST(BTreeIndexKeysTest, OrdersEachKindOfKey) {
  EXPECT_THAT(Ordered<std::int32_t>({1, -1}), ElementsAre(-1, 1));
  EXPECT_THAT(Ordered<std::uint32_t>({0xFFFFFFFF, 1}), ElementsAre(1, 0xFFFFFFFF));
  // Bytes compare as unsigned, so the UTF-8 lead byte of é sorts after the ASCII letters, and
  // capitals sort before small ones.
  EXPECT_THAT(Ordered<String>({"é", "a", "B"}), ElementsAre("B", "a", "é"));
  EXPECT_THAT(Ordered<std::u16string>({u"\xFF80", u"abd", u"abc", u"ab"}),
              ElementsAre(u"ab", u"abc", u"abd", u"\xFF80"));
  // The extra parentheses keep the macro from splitting its arguments at the comma between the
  // template arguments.
  EXPECT_THAT((Ordered<int, std::greater<>>({1, 2})), ElementsAre(2, 1));
}

}  // namespace
}  // namespace varnolt

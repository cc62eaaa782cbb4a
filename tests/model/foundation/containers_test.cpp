/*
 * Checks the pointer containers: a list that places items relative to others, a list that owns its
 * items, and a stack. The plain list only holds addresses and may hold one twice; the other two
 * take and give back ownership through unique_ptr.
 */
#include <gmock/gmock.h>

#include "model/foundation/ptr_list.h"
#include "model/foundation/ptr_stack.h"

namespace varnolt {
namespace {

using testing::ElementsAre;

TEST(PtrListTest, PlacesItemsByTheirNeighbours) {
  int a = 0, b = 0, c = 0, d = 0;
  PtrList<int> list{&a};
  // Without a neighbour, InsertAfter puts the item at the front and InsertBefore at the end.
  list.InsertAfter(&b, nullptr);
  list.InsertBefore(&c, nullptr);
  list.InsertBefore(&d, &a);
  list.InsertAfter(&b, &a);
  EXPECT_THAT(list, ElementsAre(&b, &d, &a, &b, &c));

  // Takes only the first of the two entries for b, leaving d, a, b, c. The moves then give c, d,
  // a, b and c, a, d, b, and moving a after itself does nothing.
  EXPECT_TRUE(list.Remove(&b));
  list.MoveAfter(&c, nullptr);
  list.MoveAfter(&d, &a);
  list.MoveAfter(&a, &a);
  EXPECT_THAT(list, ElementsAre(&c, &a, &d, &b));
  EXPECT_EQ(list.Find(&d), 2U);
  EXPECT_FALSE(list.Remove(nullptr));

  const std::vector neighbours = {list.Prev(&c), list.Next(&c), list.Prev(&b), list.Next(&b)};
  EXPECT_THAT(neighbours, ElementsAre(nullptr, &a, &d, nullptr));
}

TEST(OwningListTest, HandsBackWhatItRemoves) {
  OwningList<int> list;
  int* first = list.Append(std::make_unique<int>(1));
  int* second = list.Append(std::make_unique<int>(2));
  const auto removed = list.Remove(first);
  EXPECT_EQ(removed.get(), first);
  // The item is still alive in removed, so its address can be looked up again; it is no longer in
  // the list and the answer is null.
  EXPECT_EQ(list.Remove(first), nullptr);
  EXPECT_THAT(list.Items(), ElementsAre(second));
}

TEST(PtrStackTest, PopsNewestFirst) {
  constexpr int kDepth = 50;
  PtrStack<std::unique_ptr<int>> stack;
  for (int i = 1; i <= kDepth; ++i) stack.Push(std::make_unique<int>(i));
  // Top points to the stored unique_ptr and leaves it on the stack, hence the double dereference;
  // for an empty stack it is null.
  EXPECT_EQ(**stack.Top(), kDepth);
  for (int i = kDepth; i > 0; --i) EXPECT_EQ(*stack.Pop(), i);
  EXPECT_EQ(stack.Top(), nullptr);
}

}  // namespace
}  // namespace varnolt

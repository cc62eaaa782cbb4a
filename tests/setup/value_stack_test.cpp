/*
 * Checks that ValueStack gives values back in reverse order and answers nullopt once empty.
 */
#include "setup/base/value_stack.h"

#include <gtest/gtest.h>

namespace vtdsetup {
namespace {

TEST(ValueStackTest, GivesValuesBackLastFirstAcrossItsBlocks) {
  ValueStack stack(0);
  for (std::uint32_t value = 0; value < 21; ++value) stack.Push(value);
  EXPECT_EQ(stack.Pop(), 20U);
  // The largest number is an ordinary value and must not be mistaken for the empty answer.
  stack.Push(~0U);
  EXPECT_EQ(stack.Pop(), ~0U);
  for (std::uint32_t value = 20; value-- > 0;) EXPECT_EQ(stack.Pop(), value);
  EXPECT_EQ(stack.Pop(), std::nullopt);
}

TEST(ValueStackTest, ClearingFreesEvenALongChainOfBlocks) {
  ValueStack stack;
  // Freeing this chain by recursion could exhaust the call stack.
  for (int i = 0; i < 2'000'000; ++i) stack.Push(1);
  stack.Clear();
  EXPECT_EQ(stack.Pop(), std::nullopt);
}

}  // namespace
}  // namespace vtdsetup

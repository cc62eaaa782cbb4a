/*
 * Checks rectangle arithmetic on four edges: what lies inside, how edges move, and how a rectangle
 * is formed from two corners.
 */
#include "model/foundation/rect.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

TEST(RectTest, IsHalfOpen) {
  const Rect square(0, 0, 10, 10);
  EXPECT_TRUE(square.Contains({0, 0}));
  EXPECT_TRUE(square.Contains({9, 9}));
  // The right and bottom edges lie outside, so rectangles that only share an edge do not
  // intersect.
  EXPECT_FALSE(square.Contains({10, 5}));
  EXPECT_FALSE(square.Contains({5, 10}));
  EXPECT_FALSE(square.Intersects({10, 0, 20, 10}));
  EXPECT_TRUE(square.Intersects({9, 9, 20, 20}));
  EXPECT_TRUE(Rect(5, 5, 5, 10).IsEmpty());
  // Width is simply right minus left, 4 - 10, and is not corrected for swapped edges.
  EXPECT_EQ(Rect(10, 0, 4, 0).Width(), -6);
}

TEST(RectTest, MovesAndAddsEdgeByEdge) {
  EXPECT_EQ(Rect(0, 0, 10, 10).Offset({5, -2}), Rect(5, -2, 15, 8));
  // Adds each edge to its counterpart, 1 + 10 to 3 + 30, and does not form a union.
  EXPECT_EQ(Rect(1, 2, 3, 4) += Rect(10, 20, 30, 40), Rect(11, 22, 33, 44));
  EXPECT_EQ(Rect(11, 22, 33, 44) -= Rect(10, 20, 30, 40), Rect(1, 2, 3, 4));
}

TEST(RectTest, SpansAnyTwoCorners) {
  const Rect rect = Rect::Spanning({10, 2}, {4, 8});
  EXPECT_EQ(rect, Rect(4, 2, 10, 8));
  EXPECT_EQ(rect.Center(), Point(7, 5));
  // Each side moves by the given amount: x widens from 4..10 to 3..11, while the negative y
  // narrows 2..8 to 3..7.
  EXPECT_EQ(rect.Inflated(1, -1), Rect(3, 3, 11, 7));
}

}  // namespace
}  // namespace varnolt

/*
 * Holds the region tree to a slow but obvious model: random windows are claimed front to back, and
 * each point of a small screen is looked up both in the tree and by a search through the list.
 */
#include "app/drop_regions.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace varnolt {
namespace {

constexpr Rect kScreen(0, 0, 40, 30);

// The handle of the first window that covers the point; handles count from 1.
std::uint32_t FrontmostAt(const std::vector<Rect>& windows, Point point) {
  for (std::uint32_t i = 0; i < windows.size(); ++i) {
    if (windows[i].Contains(point)) return i + 1;
  }
  return 0;
}

TEST(DropRegions, EachPointBelongsToTheFrontmostWindowThatCoversIt) {
  std::mt19937 random(1);
  const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
  DropRegionTree regions(kScreen);

  for (int round = 0; round < 50; ++round) {
    regions.Reset(kScreen);
    std::vector<Rect> windows;
    for (std::uint32_t handle = 1; handle <= 5; ++handle) {
      // Corners run from -10 to 39 across and from -10 to 29 down, so a window may hang over an
      // edge or miss the screen altogether.
      const Point corner(upTo(50) - 10, upTo(40) - 10);
      windows.emplace_back(corner, corner + Point(1 + upTo(25), 1 + upTo(20)));
      regions.Claim(windows.back(), {DropTarget::Kind::TreeView, {handle}});
    }

    const DropRegionNode* leaf = nullptr;
    for (int v = 0; v < kScreen.Bottom(); ++v) {
      for (int h = 0; h < kScreen.Right(); ++h) {
        // Each lookup sets out from the leaf that the last one found, null at first.
        leaf = regions.LeafAt(leaf, {h, v});
        ASSERT_EQ(leaf->target.window.handle, FrontmostAt(windows, {h, v})) << h << ", " << v;
      }
    }
    // The right and bottom edges are exclusive, so (40, 30) lies in no region.
    EXPECT_EQ(regions.LeafAt(leaf, kScreen.BottomRight()), nullptr);
  }
}

}  // namespace
}  // namespace varnolt

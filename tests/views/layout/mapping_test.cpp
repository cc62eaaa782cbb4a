/*
 * Tests the arithmetic behind zooming and scrolling on plain numbers, without a window. The
 * mapping converts between world and device, the zoom rules adjust a requested rectangle before it
 * is shown, and a scroll axis turns scroll bar actions into shifts.
 */
#include <gtest/gtest.h>

#include "views/layout/layout_fixture.h"
#include "views/layout/scrolling.h"
#include "views/layout/world_mapping.h"
#include "views/layout/zoom_rules.h"

namespace varnolt {
namespace {

using platform::ScrollAction;

TEST(WorldMappingTest, RoundsToTheNearestUnitInBothDirections) {
  WorldMapping mapping;
  ASSERT_TRUE(mapping.SetDeviceRect({10, 20, 410, 320}));
  mapping.SetVisibleRect({100, 1000, 700, 1450});

  // The scale is 400 / 600, so 1001 lies 0.67 device units down and rounds to 21. On the way back,
  // 1 * 1.5 rounds up to 1002.
  EXPECT_EQ(mapping.WorldToDeviceRect({100, 1001, 105, 1450}), Rect(10, 21, 13, 320));
  EXPECT_EQ(mapping.DeviceToWorldRect({10, 21, 13, 320}), Rect(100, 1002, 105, 1450));
  EXPECT_EQ(mapping.ScaledTextSize(12), 8);
  // A shared corner is enough to be reached.
  EXPECT_TRUE(mapping.Reaches({700, 1450, 800, 1500}));
  EXPECT_FALSE(mapping.Reaches({701, 1400, 800, 1500}));
}

TEST(WorldMappingTest, SurvivesAnEmptyWindowAndAFarPointOnAFinePage) {
  WorldMapping mapping;
  EXPECT_FALSE(mapping.SetDeviceRect({}));
  EXPECT_EQ(mapping.DeviceToWorldPoint({0, 0}), Point(0, 0));

  mapping.SetDeviceRect({0, 0, 2400, 3000});
  mapping.SetVisibleRect({0, 0, 800, 1000});
  // The scale is 3, and the result is beyond what 16 bits can hold.
  EXPECT_EQ(mapping.WorldToDevicePoint({0, 30000}), Point(0, 90000));
}

TEST(ZoomRulesTest, KeepTheScaleBetweenTheTextSizesAndTheWindowsShape) {
  const struct {
    const char* what;
    Rect requested;
    Rect shown;
  } cases[] = {
      {"no magnifying", {0, 0, 100, 100}, {-150, -100, 250, 200}},
      {"taken as it is", {20, 30, 620, 480}, {20, 30, 620, 480}},
      {"no text below six points", {0, 0, 2000, 300}, {600, 0, 1400, 600}},
      {"too tall for the shape", {0, 0, 400, 450}, {0, 0, 600, 450}},
      {"at the end of the world", {0, 31500, 800, 31800}, {0, 31167, 800, kZoomLimit}},
  };
  // The first request would magnify, so it grows to 400 by 300 around its centre. In the third,
  // six-point text from twelve limits the scale to 0.5, hence 800 by 600. In the last, a height of
  // 600 would pass the limit, so the top moves up.
  for (const auto& [what, requested, shown] : cases) {
    EXPECT_EQ(ApplyZoomRules(requested, {400, 300}, {6, 12}), shown) << what;
  }
}

ScrollAxis AxisAt(int top) { return {Axes::Vertical(), {0, top, 50, top + 200}, {0, 0, 50, 1000}}; }

TEST(ScrollAxisTest, ActionsStopAtTheBounds) {
  const struct {
    int top;
    platform::ScrollInfo scroll;
    int newTop;
  } cases[] = {
      {100, {ScrollAction::LineUp}, 80},          {10, {ScrollAction::LineUp}, 0},
      {790, {ScrollAction::LineDown}, 800},       {850, {ScrollAction::LineDown}, 850},
      {300, {ScrollAction::PageUp}, 100},         {100, {ScrollAction::PageDown}, 300},
      {850, {ScrollAction::PageDown}, 800},       {0, {ScrollAction::Thumb, 2500}, 250},
      {0, {ScrollAction::ThumbTrack, 9900}, 800},
  };
  for (const auto& [top, scroll, newTop] : cases) {
    const ScrollAxis axis = AxisAt(top);
    // A shift moves the content, so it is subtracted from the top. A line is 20 units and a page
    // 200, and the last regular top is 1000 - 200 = 800.
    EXPECT_EQ(top - axis.Limit(axis.ShiftFor(scroll)), newTop) << "from " << top;
  }
}

TEST(ScrollAxisTest, TheThumbShowsTheVisibleShare) {
  // 200 of 1000 units are visible and 300 lie above, in a range of 10000.
  EXPECT_EQ(AxisAt(300).Thumb(), (ScrollThumb{2000, 3000}));
  EXPECT_EQ(AxisAt(-50).Thumb(), (ScrollThumb{2000, 0}));
  EXPECT_EQ(AxisAt(1100).Thumb(), (ScrollThumb{0, kScrollRange}));

  const ScrollAxis whole(Axes::Horizontal(), {-50, 0, 350, 10}, {0, 0, 300, 10});
  EXPECT_EQ(whole.Thumb(), (ScrollThumb{9999, 1}));
  EXPECT_EQ(whole.ShiftFor({ScrollAction::PageDown}), 0);
}

TEST(ScrollAxisTest, CentresOnlyABoxThatHasLeftTheView) {
  const ScrollAxis axis = AxisAt(300);
  EXPECT_EQ(axis.ShiftToShow({0, 310, 9, 330}), 0);
  // The box's centre at 300 is brought to the view's centre at 400.
  EXPECT_EQ(axis.ShiftToShow({0, 290, 9, 310}), 100);
  EXPECT_EQ(axis.ShiftToShow({0, 700, 9, 720}), -310);
  // A box that covers the whole view is left alone.
  EXPECT_EQ(axis.ShiftToShow({0, 100, 9, 900}), 0);
}

}  // namespace
}  // namespace varnolt

/*
 * Tests the status bar's pane layout, its drawing and its stack of states for each pane. Text,
 * gauges and relief go to the top state of a pane. PushState puts a new one over it, and an expiry
 * counted down by Tick takes that away to uncover what lay below. Tick returns true as long as
 * something is still being timed.
 */
#include "wind/status_bar_control.h"

#include <algorithm>

#include "kit_fixture.h"

namespace varnolt {
namespace {

using platform::Rect;
using platform::TextAlign;

constexpr platform::Color kRed = platform::Color::FromRgb(0xC00000);

class StatusBarControlTest : public KitTest {
 protected:
  void SetText(std::string_view text) { bar.SetText(0, kRed, text, TextAlign::Left); }
  // The order matters: the text must be set before the expiry, because changing a timed state
  // removes it.
  bool ShowTimed(std::string_view text, int ticks) {
    bar.PushState(0);
    SetText(text);
    return bar.SetExpiry(0, ticks);
  }
  const std::string& Shown() const { return bar.TopState(0).text; }

  StatusBarControl& bar = Make<StatusBarControl>(control_class::kStatusBar, {64, 28});
};

TEST_F(StatusBarControlTest, FixedUnitsKeepTheirWidthAndFlexibleOnesStretch) {
  struct Case {
    const char* pattern;
    int pane;
    int innerWidth;
    int left;
    int right;
  };
  // An underscore is a fixed 10 pixels, tildes share what is left, and the digit names the pane.
  // In the second case 60 - 20 leaves 40 for pane 0, from 12 to 52; at 100 it grows to 80. Stray
  // brackets take room too, so that pane starts at 22 and not 12. A pane that is absent, has no
  // tilde or is never closed gets no width.
  const Case cases[] = {
      {"[0~]", 0, 100, 2, 102},
      {"_[0~~~~]_", 0, 60, 12, 52},
      {"_[0~~~~]_", 0, 100, 12, 92},
      {"[0~~~]_[9__]", 9, 100, 82, 102},
      {"[0~][1~~]", 1, 90, 32, 92},
      {"][_[0~]]_[", 0, 60, 22, 42},
      {"[0~]", 1, 60, 2, 2},
      {"[0]", 0, 60, 2, 2},
      {"", 0, 60, 2, 2},
      {"_[0~", 0, 60, 32, 32},
  };
  for (const Case& test : cases) {
    bar.SetPattern(test.pattern);
    // Two pixels on each side lie outside the pattern.
    bar.Move({0, 0, test.innerWidth + 4, 28});
    EXPECT_EQ(bar.PaneRect(test.pane), (Rect{test.left, 2, test.right, 26})) << test.pattern;
  }
}

TEST_F(StatusBarControlTest, AGaugeFillsItsShareOfTheFace) {
  // The face is 56 by 20 pixels. Half fills 28 columns, values beyond either end are clamped, and
  // 1 of 100, which is 0.56 of a column, still fills one.
  const std::pair<int, int> filledPixels[] = {{50, 28}, {1000, 56}, {-5, 0}, {1, 1}};
  for (const auto& [done, pixels] : filledPixels) {
    bar.SetGauge(0, kRed, done, 100);
    // A gauge with a total of zero is ignored, so the one set before it must still be showing.
    bar.SetGauge(0, kRed, 1, 0);
    driver.Settle();
    EXPECT_EQ(std::ranges::count(driver.Pixels(window), kRed), pixels * 20) << done;
  }
  EXPECT_EQ(Pixel(4, 14), kRed);
}

TEST_F(StatusBarControlTest, TextTakesItsAlignment) {
  bar.Move({0, 0, 300, 28});
  const auto inkThird = [this](TextAlign alignment) {
    bar.SetText(0, platform::kBlack, "M\tM", alignment);
    driver.Settle();
    const std::vector<platform::Color> pixels = driver.Pixels(window);
    // Finds the first dark pixel in reading order; its column out of 300, divided by 100, gives
    // the third it lies in.
    const auto ink = std::ranges::find_if(pixels, [](auto color) { return color.green < 100; });
    return ink == pixels.end() ? -1 : (ink - pixels.begin()) % 300 / 100;
  };
  EXPECT_EQ(inkThird(TextAlign::Left), 0);
  EXPECT_EQ(inkThird(TextAlign::Center), 1);
  EXPECT_EQ(inkThird(TextAlign::Right), 2);
}

// Tab stops are every eight characters, and an accented letter is one of them.
TEST_F(StatusBarControlTest, TabsLineUpByCharacters) {
  bar.Move({0, 0, 300, 28});
  const auto inkEnd = [this](std::string_view text) {
    bar.SetText(0, platform::kBlack, text, TextAlign::Left);
    driver.Settle();
    const std::vector<platform::Color> pixels = driver.Pixels(window);
    int right = -1;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      if (pixels[i].green < 100) right = std::max(right, static_cast<int>(i % 300));
    }
    return right;
  };
  EXPECT_EQ(inkEnd("\xC3\xA9\tX"), inkEnd("e\tX"));
  // Four accented letters are eight bytes in UTF-8. Counted by bytes, the tab would jump on to the
  // next stop, while by characters X lands at column eight.
  EXPECT_EQ(inkEnd("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\tX"), inkEnd("eeee\tX"));
  EXPECT_EQ(inkEnd("ab\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\tX"), inkEnd("abeeeee\tX"));
}

TEST_F(StatusBarControlTest, ATimedStateGoesAtItsLastTick) {
  SetText("plain");
  EXPECT_TRUE(ShowTimed("timed", 30));
  for (int tick = 1; tick < 30; ++tick) ASSERT_TRUE(bar.Tick(1));
  EXPECT_EQ(Shown(), "timed");
  EXPECT_FALSE(bar.Tick(1));
  EXPECT_EQ(Shown(), "plain");
}

TEST_F(StatusBarControlTest, WhatAnExpiryUncoversHasFollowedAResize) {
  bar.PushState(0);
  bar.SetRaised(0, true);
  bar.SetExpiry(0, 1);
  bar.Move({0, 0, 300, 28});
  driver.Settle();
  // Column 250 exists only since the bar grew from 64 to 300, so the shadow seen there after the
  // tick shows that the covered state was laid out anew as well.
  EXPECT_EQ(Pixel(250, 2), platform::kButtonHighlight);
  bar.Tick(1);
  driver.Settle();
  EXPECT_EQ(Pixel(250, 2), platform::kButtonShadow);
}

TEST_F(StatusBarControlTest, AnyChangeTakesATimedStateAway) {
  SetText("plain");
  ShowTimed("first", 30);
  bar.Tick(20);
  // Pushing over a timed state drops it first, so when this one expires "plain" shows and not
  // "first".
  ShowTimed("second", 30);
  EXPECT_TRUE(bar.Tick(29));
  EXPECT_EQ(Shown(), "second");
  EXPECT_FALSE(bar.Tick(1));
  EXPECT_EQ(Shown(), "plain");

  ShowTimed("third", 30);
  // The timed state goes and the text lands on the one below, replacing "plain". Nothing is timed
  // any more, and PopState leaves the last state in place.
  SetText("changed");
  EXPECT_FALSE(bar.Tick(30));
  bar.PopState(0);
  EXPECT_EQ(Shown(), "changed");
}

TEST_F(StatusBarControlTest, FurtherExpiriesReachDownTheStackButTheLastStateStays) {
  SetText("last");
  bar.PushState(0);
  SetText("middle");
  ShowTimed("top", 30);
  bar.SetExpiry(0, 10);
  bar.SetExpiry(0, 20);

  // Both upper states are gone after 10 ticks, although "top" was given 30. The expiry of 20 is
  // still running, hence true; when it ends, "last" stays because a pane keeps its last state.
  EXPECT_TRUE(bar.Tick(10));
  EXPECT_EQ(Shown(), "last");
  EXPECT_FALSE(bar.Tick(10));
  EXPECT_EQ(Shown(), "last");
}

TEST_F(StatusBarControlTest, IgnoresPanesThatDoNotExist) {
  // These are the numbers just outside each end of the valid range, 0 to kPaneCount - 1.
  for (const int pane : {-1, StatusBarControl::kPaneCount}) {
    bar.PushState(pane);
    bar.SetText(pane, kRed, "lost", TextAlign::Left);
    bar.SetGauge(pane, kRed, 1, 2);
    bar.SetRaised(pane, true);
    EXPECT_FALSE(bar.SetExpiry(pane, 5));
    EXPECT_FALSE(bar.SetExpiry(pane, 0));
  }
}

}  // namespace
}  // namespace varnolt

/*
 * Checks a status bar docked in an empty frame by its text, its pixels, its history and the timers
 * it runs. A message lies over the lasting text for a while and is remembered, and a gauge is
 * painted over the pane until cleared. The tests move the clock by hand, so expiry is exact to the
 * tick.
 */
#include "app/status_bar_win.h"

#include "bar_fixture.h"

namespace varnolt {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;

constexpr int kTick = 100;

class StatusBarWinTest : public BarTest {
 protected:
  platform::Window Panes() const { return bar.Item(status_bar_item::kPanes).GetWindow(); }
  std::uint32_t ColorAt(int percent) {
    // Settling first lets pending painting finish; the pixel is then taken at mid-height, that
    // share of the way across.
    driver.Settle();
    const platform::Rect rect = platform::GetClientRect(Panes());
    return driver.Pixel(Panes(), {rect.Width() * percent / 100, rect.Center().y}).Rgb();
  }

  StatusBarWin& bar = Dock<StatusBarWin>(DockEdge::Bottom);
};

TEST_F(StatusBarWinTest, AMessageShowsForThirtyTicksAndTheTimerRunsNoLonger) {
  bar.SetText("below");
  EXPECT_EQ(driver.RunningTimers(), 0);

  bar.Message("first", false);
  EXPECT_FALSE(bar.IsHighlighted());
  driver.AdvanceTime(10 * kTick);
  // The second message starts the count anew on the same timer: after 29 more ticks, 39 since the
  // first message, it still shows, and the thirtieth ends it.
  bar.Message("second", true);
  EXPECT_EQ(driver.RunningTimers(), 1);
  driver.AdvanceTime(29 * kTick);
  EXPECT_EQ(bar.Text(), "second");
  EXPECT_TRUE(bar.IsHighlighted());

  driver.AdvanceTime(kTick);
  EXPECT_EQ(bar.Text(), "below");
  EXPECT_EQ(driver.RunningTimers(), 0);
}

TEST_F(StatusBarWinTest, AGaugeCoversTheTextUntilItIsCleared) {
  bar.SetText("below");
  // Clearing without a gauge must do no harm.
  bar.ClearGauge();
  EXPECT_EQ(ColorAt(25), platform::kButtonFace.Rgb());
  bar.SetGauge(50, 100, false);
  EXPECT_EQ(ColorAt(45), 0x008000U);
  EXPECT_EQ(ColorAt(55), platform::kButtonFace.Rgb());
  bar.SetGauge(100, 100, true);
  EXPECT_EQ(ColorAt(98), 0xC00000U);

  bar.Message("over the gauge", false);
  // Clearing ends the message ahead of its time and stops its timer.
  bar.ClearMessage();
  EXPECT_EQ(bar.Text(), "below");
  EXPECT_EQ(driver.RunningTimers(), 0);
}

TEST_F(StatusBarWinTest, RemembersTheLastHundredMessagesWithoutRepeats) {
  // Sends 0 to 100, each twice in a row. The repeats are dropped, and the 101st entry pushes out
  // "0", leaving 100 down to 1 with the newest first.
  for (int i = 0; i <= 100; ++i) {
    bar.Message(String::Number(i), false);
    bar.Message(String::Number(i), true);
  }
  bar.SetText("not remembered");

  const StringList history = bar.History();
  ASSERT_EQ(history.size(), 100U);
  EXPECT_THAT(history.front().Str(), EndsWith("> 100"));
  EXPECT_THAT(history.back().Str(), EndsWith("> 1"));
}

TEST_F(StatusBarWinTest, StampsLinesInTheTimeFormatOfItsFirstMessage) {
  const std::pair<const char*, const char*> cases[] = {
      {"iTime=0\nsTime=.", R"([01][0-9]\.[0-9]{2}\.[0-9]{2} [ap]m> Text)"},
      {"iTime=1", "[0-9]{2}:[0-9]{2}:[0-9]{2}> Text"},
      {"iTime=1\nsTime=%nx", "[0-9]{2}%n[0-9]{2}%n[0-9]{2}> Text"},
  };
  for (const auto& [settings, line] : cases) {
    auto& fresh = Dock<StatusBarWin>(DockEdge::Bottom);
    // Set after docking, so the format must be read at the first message, and the change after
    // that must have no effect. A fresh bar is needed for each case because the format sticks.
    home.SetTimeFormats(settings);
    fresh.Message("First", false);
    home.SetTimeFormats("sTime=-");
    fresh.Message("Text", false);
    EXPECT_THAT(fresh.History().front().Str(), MatchesRegex(line));
  }
}

TEST_F(StatusBarWinTest, AClickListsTheHistoryOrBeeps) {
  driver.Click(Panes());
  EXPECT_EQ(driver.TakeBeeps(), 1);

  bar.Message("older", false);
  bar.Message("R&D <b>", true);
  // The handler must be in place before the click that opens the dialog. The ampersand and the tag
  // have to show as typed.
  driver.OnDialog([](platform::DialogDriver& dialog) {
    EXPECT_EQ(dialog.Title(), "Message History");
    EXPECT_THAT(dialog.Rows(message_history_item::kList),
                ElementsAre(EndsWith("> R&D <b>"), EndsWith("> older")));
    EXPECT_THAT(dialog.LayoutFaults(), testing::IsEmpty());
    dialog.Ok();
  });
  driver.Click(Panes());
  EXPECT_EQ(driver.TakeBeeps(), 0);
}

TEST_F(StatusBarWinTest, DoesNothingBeforeItHasAWindow) {
  // Never run or docked, so messages have nowhere to go and are not even remembered.
  StatusBarWin early;
  early.Message("lost", true);
  early.ClearGauge();
  early.ClearMessage();
  EXPECT_TRUE(early.History().empty());
}

}  // namespace
}  // namespace varnolt

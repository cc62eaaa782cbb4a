/*
 * Pins down how CustomControl turns raw mouse events into flag words, holds the mouse and maps
 * coordinates. Most tests play a gesture on a 60 by 60 control and compare the exact sequence of
 * words. A word combines bits: 0x0001 is in each of them, a left press adds 0x0002, a left release
 * 0x0008, and a release inside the control 0x0080 as well.
 */
#include "kit_fixture.h"

namespace varnolt {
namespace {

using platform::EventType;
using platform::MouseButton;

constexpr platform::Held kRight{.button = MouseButton::Right};
constexpr platform::Point kMiddle{30, 30};

class CustomControlTest : public KitTest {
 protected:
  // Dispatches one event straight to the window, so a test can send sequences that a real pointer
  // would not produce, such as a release without a press.
  void Send(EventType type, MouseButton button) {
    platform::DispatchEvent(window, {.type = type, .point = kMiddle, .button = button});
  }

  CustomControl& control = Make<CustomControl>(control_class::kGeneric, {60, 60});
  // The system's double-click size also serves as the distance a pressed pointer may stray before
  // a drag starts.
  const platform::Size slack = platform::GetSystemMetrics().doubleClick;
};

TEST_F(CustomControlTest, AClickIsAPressAndAReleaseInside) {
  driver.MouseMove(window, kMiddle);
  EXPECT_THAT(TakeAllWords(), testing::Contains(0x0001));

  driver.Click(window, kMiddle, {.shift = true, .control = true});
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0089));
  EXPECT_EQ(control.Modifiers(), ModInside | ModShift | ModControl);
  EXPECT_EQ(control.MousePoint(), kMiddle);

  // The control is 60 wide, so x 59 is its last column and 60 is already outside. The release then
  // lacks 0x0080, and ModInside is gone from the modifiers.
  driver.MouseDown(window, {59, 30});
  driver.MouseUp(window, {60, 30});
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0009));
  EXPECT_EQ(control.Modifiers(), 0U);
}

TEST_F(CustomControlTest, ADragStartsOnceAndEndsWhereverItIsReleased) {
  driver.MouseDown(window, kMiddle);
  driver.MouseMove(window, {50, 30});
  driver.MouseMove(window, {200, 30});
  driver.MouseUp(window, {200, 30});
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0201, 0x0101, 0x0809));

  driver.MouseDown(window, kMiddle);
  driver.MouseMove(window, {50, 30});
  driver.MouseUp(window, {50, 30});
  // Released inside, the end of a drag carries both 0x0800 and 0x0080.
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0201, 0x0889));
}

TEST_F(CustomControlTest, TheBoxThatADragMustLeaveIsHalfOpen) {
  // Offsets from the press run from minus the slack up to, but not including, plus the slack. With
  // a slack of 4, for instance, -4 and 3 stay in the box while -5 and 4 start a drag.
  const std::pair<platform::Point, bool> cases[] = {
      {{slack.width - 1, 0}, false}, {{slack.width, 0}, true},       {{-slack.width, 0}, false},
      {{-slack.width - 1, 0}, true}, {{0, slack.height - 1}, false}, {{0, slack.height}, true},
      {{0, -slack.height}, false},   {{0, -slack.height - 1}, true},
  };
  for (const auto& [offset, starts] : cases) {
    driver.MouseDown(window, kMiddle);
    driver.MouseMove(window, kMiddle + offset);
    // Has to be read before the release, whose own event replaces the flags.
    EXPECT_EQ(control.HasEvent(EvDragStart), starts) << offset.x << ", " << offset.y;
    driver.MouseUp(window, kMiddle + offset);
  }
}

TEST_F(CustomControlTest, HoldsTheMouseUntilTheLastButtonIsReleased) {
  driver.MouseDown(window, kMiddle);
  driver.MouseDown(window, kMiddle, kRight);
  driver.MouseUp(window, kMiddle);
  EXPECT_EQ(platform::MouseTrapper(), window);
  driver.MouseUp(window, kMiddle, kRight);
  EXPECT_FALSE(platform::MouseTrapper());
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0005, 0x0089, 0x0011));
}

TEST_F(CustomControlTest, IgnoresRepeatedPressesAndStrayReleases) {
  Send(EventType::MouseUp, MouseButton::Left);
  Send(EventType::MouseUp, MouseButton::Right);
  Send(EventType::MouseDown, MouseButton::Middle);
  Send(EventType::MouseDouble, MouseButton::Left);
  Send(EventType::MouseDown, MouseButton::Left);
  Send(EventType::MouseDouble, MouseButton::Right);
  // Only the two double presses count. The left press that follows finds its button already down,
  // and the middle button has no word of its own.
  EXPECT_THAT(TakeWords(), ElementsAre(0x0023, 0x0045));
}

TEST_F(CustomControlTest, MapsBetweenItselfItsParentAndTheScreen) {
  control.Move({10, 20, 110, 60});
  EXPECT_EQ(control.WindowRect(parent), (platform::Rect{10, 20, 110, 60}));
  EXPECT_EQ(control.RectToClient(control.WindowRect()), (platform::Rect{0, 0, 100, 40}));
  EXPECT_EQ(control.ClientToScreen({}), control.WindowRect().TopLeft());
  EXPECT_EQ(ControlOfDialogItem(parent, kId + 1), nullptr);
}

}  // namespace
}  // namespace varnolt

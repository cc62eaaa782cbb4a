/*
 * Drives two kinds of button with simulated mouse input and judges them by the pixels they draw,
 * the flag words they notify and the cursor on show. Each fixture makes its 40 by 40 control in a
 * member initializer, which works because the KitTest base has already created the parent window.
 * Words pile up until TakeWords empties the list, so a check covers everything since the previous
 * one.
 */
#include "framework/platform_types.h"
#include "kit_fixture.h"
#include "wind/drag_source_control.h"
#include "wind/tool_button.h"

namespace varnolt {
namespace {

constexpr platform::Point kInside{20, 20};
constexpr platform::Point kOutside{120, 20};

class ButtonTest : public KitTest {
 protected:
  // Samples the left edge halfway down. False means only that the edge is not shadow coloured, so
  // a faded face answers the same as a raised one.
  bool LooksSunken() { return Pixel(0, 20) == platform::kButtonShadow; }
};

class DragSourceTest : public ButtonTest {
 protected:
  DragSourceControl& source = Make<DragSourceControl>(control_class::kDragSource, {40, 40});
};

TEST_F(DragSourceTest, LiftsWhilePressedAndDoublesItsBevelWhenLatched) {
  EXPECT_TRUE(LooksSunken());
  driver.MouseDown(window, kInside);
  EXPECT_FALSE(LooksSunken());
  driver.MouseUp(window, kInside);
  EXPECT_TRUE(LooksSunken());
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0089));

  EXPECT_EQ(Pixel(3, 20), platform::kButtonFace);
  EXPECT_EQ(Pixel(20, 20), platform::kButtonFace);
  source.SetLatched(true);
  source.SetBitmap(PictureId::One);
  driver.Settle();
  // Column 3 was plain face before, so the latched bevel is now at least four pixels wide.
  EXPECT_EQ(Pixel(3, 20), platform::kButtonShadow);
  EXPECT_EQ(Pixel(20, 20), platform::kWhite);
}

TEST_F(DragSourceTest, FadesWhileItIsDisabled) {
  platform::EnableWindow(window, false);
  driver.Settle();
  EXPECT_FALSE(LooksSunken());
  platform::EnableWindow(window, true);
  driver.Settle();
  EXPECT_TRUE(LooksSunken());
}

TEST_F(DragSourceTest, OnlyTheLeftButtonDrags) {
  driver.Drag(window, kInside, window, kOutside, {.button = MouseButton::Right});
  // The right press and release come through, but with no 0x0201 word between them, which would
  // mark the start of a drag.
  EXPECT_THAT(TakeWords(), ElementsAre(0x0005, 0x0011));
}

TEST_F(DragSourceTest, ShowsTheDragCursorOnlyDuringADrag) {
  const platform::Cursor before = ToPlatform(CursorId::Zoom);
  platform::SetCursor(window, before);
  source.SetDragCursor(CursorId::NoDrop);
  EXPECT_EQ(platform::GetCursor(window), before);

  driver.BeginDrag(window, kInside, window, kOutside);
  EXPECT_EQ(driver.ShownCursor(), ToPlatform(CursorId::NoDrop));
  // None brings back the window's own cursor without ending the drag, as DropLeft still takes
  // effect afterwards.
  source.SetDragCursor(CursorId::None);
  EXPECT_EQ(driver.ShownCursor(), before);
  source.SetDragCursor(CursorId::DropLeft);
  EXPECT_EQ(driver.ShownCursor(), ToPlatform(CursorId::DropLeft));
  driver.Drop();
  EXPECT_EQ(platform::GetCursor(window), before);
}

TEST_F(DragSourceTest, GivesUpADragWhoseMouseWasTakenAway) {
  source.SetDragCursor(CursorId::NoDrop);
  driver.BeginDrag(window, kInside, window, kOutside);
  // Drops the press and drag words. Nothing is taken again until after the click, so the final
  // list also shows that the late release in Drop sent no button word.
  TakeWords();
  platform::ReleaseMouse();
  driver.Drop();

  driver.Click(window, kInside);
  EXPECT_THAT(TakeWords(), ElementsAre(0x0003, 0x0089));
  EXPECT_EQ(platform::GetCursor(window), platform::kArrowCursor);
}

class ToolButtonTest : public ButtonTest {
 protected:
  ToolButton& button = Make<ToolButton>(control_class::kToolButton, {40, 40});
};

TEST_F(ToolButtonTest, IsPushedInWhileThePressIsOverIt) {
  EXPECT_FALSE(LooksSunken());
  driver.MouseDown(window, kInside);
  EXPECT_TRUE(LooksSunken());
  driver.MouseMove(window, kOutside);
  EXPECT_FALSE(LooksSunken());
  driver.MouseMove(window, kInside);
  EXPECT_TRUE(LooksSunken());
  driver.MouseUp(window, kInside);
  EXPECT_FALSE(LooksSunken());
}

TEST_F(ToolButtonTest, DisabledItStaysUpButStillClicks) {
  button.SetDisabled(true);
  driver.MouseDown(window, kInside);
  EXPECT_FALSE(LooksSunken());
  driver.MouseUp(window, kInside);
  EXPECT_TRUE(button.HasEvent(EvClick));
}

}  // namespace
}  // namespace varnolt

/*
 * Draws into a small window and reads the pixels back through the driver, to pin down which points
 * a shape covers. The fixture opens the window, lets pending events run and sets a red brush, so
 * outline, filling and untouched ground show as black, red and white. The last test checks what an
 * update wipes out and what it leaves.
 */
#include <array>
#include <functional>

#include "fixture.h"

namespace varnolt {
namespace {

using platform::kBlack;
using platform::kWhite;

constexpr Color kRed = Color::FromRgb(0xFF0000);

class DrawingTest : public FrameworkTest {
 protected:
  DrawingTest() {
    // The client area is 200 by 150. Events are settled before a test draws, because a late update
    // would erase the drawing.
    window.Create({.clientRect = {40, 60, 240, 210}});
    driver.Settle();
    window.SetBrush({kRed});
  }

  Color Pixel(int h, int v) { return driver.Pixel(window.GetWindow(), {h, v}); }
  std::vector<Color> Pixels() { return driver.Pixels(window.GetWindow()); }

  ScreenWin window;
};

TEST_F(DrawingTest, RectanglesAreHalfOpen) {
  window.DrawRect({10, 20, 110, 70});
  // Right and bottom edges are excluded: from 10 to 110 the last column drawn is 109. The outline
  // is one pixel wide, so (108, 68) is already filling.
  EXPECT_EQ(Pixel(10, 20), kBlack);
  EXPECT_EQ(Pixel(109, 69), kBlack);
  EXPECT_EQ(Pixel(108, 68), kRed);
  EXPECT_EQ(Pixel(110, 69), kWhite);
  EXPECT_EQ(Pixel(109, 70), kWhite);
}

// Each shape covers a point whose mirror image it misses, so swapped coordinates would show.
TEST_F(DrawingTest, ShapesLieWhereTheyAreAskedAndXorTakesThemAwayAgain) {
  constexpr Rect kBox(100, 20, 140, 60);
  constexpr std::array kCorner{Point(100, 30), Point(140, 30), Point(140, 60)};
  const std::pair<const char*, std::function<void()>> shapes[] = {
      {"line", [&] { window.DrawLine(kCorner[0], kCorner[1]); }},
      {"line to",
       [&] {
         window.MoveTo(kCorner[0]);
         window.LineTo(kCorner[1]);
       }},
      {"polyline", [&] { window.DrawPolyline(kCorner); }},
      {"polygon", [&] { window.DrawPolygon(kCorner); }},
      {"round rectangle", [&] { window.DrawRoundRect(kBox, 8, 8); }},
      {"oval", [&] { window.DrawOval(kBox); }},
      {"pie",
       [&] {
         window.DrawPie(kBox, {140, 40}, {120, 20});
       }},
      {"arc",
       [&] {
         // The box is centred on (130, 49) with a radius of 20, so the arc peaks at (130, 29) and
         // the pen of width 3 reaches the tested point (130, 30).
         window.DrawArc({110, 29, 150, 69}, {150, 49}, {110, 49});
       }},
  };
  const std::vector<Color> blank = Pixels();
  window.SetPen({.width = 3});
  window.SetDrawMode(DrawMode::Xor);
  for (const auto& [name, draw] : shapes) {
    SCOPED_TRACE(name);
    draw();
    EXPECT_NE(Pixel(130, 30), kWhite);
    EXPECT_EQ(Pixel(30, 130), kWhite);
    draw();
    EXPECT_TRUE(Pixels() == blank);
  }
}

TEST_F(DrawingTest, TextStandsOnItsBaselineAndIconsHangFromTheirCorner) {
  const auto hasInk = [&](const Rect& area) {
    const std::vector<Color> pixels = Pixels();
    const std::size_t width = window.GetClientRect().Width();
    for (int v = area.Top(); v < area.Bottom(); ++v) {
      for (int h = area.Left(); h < area.Right(); ++h) {
        if (pixels[v * width + h] != kWhite) return true;
      }
    }
    return false;
  };
  window.DrawText({100, 40}, "HH");
  EXPECT_TRUE(hasInk({100, 40 - window.GetFontMetrics().ascent, 120, 40}));
  // "HH" has no descenders, so nothing may be drawn below the baseline at 40.
  EXPECT_FALSE(hasInk({0, 41, 200, 150}));

  window.DrawIcon({10, 80}, PictureId::Element);
  EXPECT_TRUE(hasInk({10, 80, 26, 96}));
}

TEST_F(DrawingTest, AnUpdateErasesOnlyTheInvalidAreaAndKeepsTheTools) {
  window.DrawRect(window.GetClientRect());
  const DrawTools tools = window.GetDrawTools();

  window.InvalidateRect({10, 20, 50, 40});
  driver.Settle();
  EXPECT_EQ(Pixel(49, 39), kWhite);
  EXPECT_EQ(Pixel(50, 39), kRed);
  EXPECT_EQ(Pixel(49, 40), kRed);

  // This rectangle has no width, and an empty one stands for the whole window: the distant point
  // (150, 100) turns white too.
  window.InvalidateRect({10, 10, 10, 20});
  driver.Settle();
  EXPECT_EQ(Pixel(150, 100), kWhite);
  EXPECT_EQ(window.GetDrawTools(), tools);
}

}  // namespace
}  // namespace varnolt

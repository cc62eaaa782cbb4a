/*
 * Draws on a window and reads the pixels back to see where the ink went. The fixture opens a white
 * window whose Update handler clears it with updateColor, a field that a test may change before it
 * invalidates something. Inked reduces the window to the box around its ink, so that a shape can
 * be checked against one rectangle. Printed pages are read back from the file instead.
 */
#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/gui/gui_fixture.h"
#include "platform/gui/printer.h"
#include "support/window/pdf.h"

namespace platform {
namespace {

constexpr int kSide = 60;

class CanvasTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    window = CreateWindow({.clientRect = Rect::At({20, 40}, {4 * kSide, kSide})},
                          Logger([this](Window, const Event& event) {
                            // The color is read when the event arrives, not when the window is
                            // made, so a later change of updateColor takes effect.
                            if (event.type == EventType::Update) Paper().Clear(updateColor);
                          }));
    // An Update that came late would clear away what a test had already drawn.
    driver.Settle();
  }

  Canvas& Paper() const { return CanvasOf(window); }

  // The smallest rectangle around all that is not white.
  Rect Inked() {
    const int width = GetClientRect(window).Width();
    // Starts inside out, so that the first pixel found sets all four sides: one at (3, 4) gives
    // {3, 4, 4, 5}, as right and bottom lie one past the ink. In a white window the box stays
    // inside out, counts as empty and is returned as Rect{}.
    Rect box{width, kSide, 0, 0};
    for (int index = 0; const Color pixel : driver.Pixels(window)) {
      // Pixels come row by row. In a window 240 wide, index 485 is the point (5, 2).
      const Point at{index % width, index / width};
      ++index;
      if (pixel == kWhite) continue;
      box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x + 1),
             std::max(box.bottom, at.y + 1)};
    }
    return box.IsEmpty() ? Rect{} : box;
  }

  Window window;
  Color updateColor = kWhite;
};

TEST_F(CanvasTest, ShapesCoverExactlyTheirPixels) {
  static constexpr Rect kBox{10, 20, 30, 40};
  // These are the outermost pixels inside kBox, whose right and bottom sides are exclusive, so the
  // polygon must ink the same box.
  static constexpr Point kCorners[] = {{10, 20}, {29, 20}, {29, 39}, {10, 39}};
  const struct {
    const char* name;
    Pen pen;
    void (*draw)(Canvas&);
    Rect inked;
  } cases[] = {
      {"rect", {}, [](Canvas& c) { c.DrawRect(kBox); }, kBox},
      {"wide pen", {.width = 3}, [](Canvas& c) { c.DrawRect(kBox); }, kBox},
      {"no pen", {.pattern = Pattern::Hollow}, [](Canvas& c) { c.DrawRect(kBox); }, kBox},
      {"oval", {.width = 2}, [](Canvas& c) { c.DrawOval(kBox); }, kBox},
      {"round",
       {},
       [](Canvas& c) {
         c.DrawRoundRect(kBox, {8, 8});
       },
       kBox},
      {"polygon", {}, [](Canvas& c) { c.DrawPolygon(kCorners); }, kBox},
      {"picture", {}, [](Canvas& c) { c.DrawPicture(kRedSquare, kBox); }, kBox},
      {"line",
       {},
       [](Canvas& c) {
         // Drawn from right to left, and both end points are inked, hence the right side at 31.
         c.DrawLine({30, 5}, {10, 5});
       },
       {10, 5, 31, 6}},
      {"wide line",
       {.width = 2},
       [](Canvas& c) {
         // A pen of width 2 covers the columns 4 and 5 around x = 5, and reaches one pixel above
         // the start, to y = 9.
         c.DrawLine({5, 10}, {5, 20});
       },
       {4, 9, 6, 21}},
      {"pie",
       {.pattern = Pattern::Hollow},
       [](Canvas& c) {
         // The two points give directions from the centre at (20, 30), to the right and straight
         // up, so the upper right quarter of the box is filled.
         c.DrawPie(kBox, {90, 30}, {20, 0});
       },
       {20, 20, 30, 30}},
  };
  for (const auto& shape : cases) {
    Paper().Clear(kWhite);
    Paper().SetTools({.pen = shape.pen, .brush = {kRed}});
    shape.draw(Paper());
    EXPECT_EQ(Inked(), shape.inked) << shape.name;
  }
}

// On a screen with more device pixels than logical ones, straight edges still fill whole logical
// pixels, and text and curves are drawn at the finer grid, not enlarged from the coarse one.
TEST_F(CanvasTest, LinesFillWholePixelsAndCurvesUseTheDevicesOwn) {
  // The inside of the rectangle must stay white, as the point (6, 21) is checked below.
  Paper().SetBrush({.pattern = Pattern::Hollow});
  Paper().DrawLine({5, 10}, {50, 10});
  Paper().DrawRect({5, 20, 50, 50});
  Paper().SetFont({.size = 14});
  Paper().DrawText({70, 45}, "Sg");
  Paper().DrawOval({120, 5, 170, 55});

  // The line includes its end at x = 50, while the rectangle that ends at 50 has its last column
  // and row at 49.
  for (const Point edge :
       {Point{5, 10}, Point{50, 10}, Point{5, 20}, Point{49, 35}, Point{20, 49}}) {
    EXPECT_EQ(driver.PixelOnDevice(window, edge).Uniform(), kBlack) << edge.x << ',' << edge.y;
  }
  for (const Point beside : {Point{5, 9}, Point{5, 11}, Point{51, 10}, Point{6, 21}}) {
    EXPECT_EQ(driver.PixelOnDevice(window, beside).Uniform(), kWhite)
        << beside.x << ',' << beside.y;
  }

  const int ratio = driver.PixelOnDevice(window, {}).ratio;
  // With one device pixel to each logical one, no pixel can be mixed, so there is nothing finer to
  // look for.
  if (ratio == 1) return;
  // One logical pixel whose device pixels differ in color is enough to show the finer grid.
  const auto finer = [this](const Rect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (!driver.PixelOnDevice(window, {x, y}).Uniform()) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(finer({70, 25, 110, 50})) << "text";
  EXPECT_TRUE(finer({120, 5, 170, 30})) << "oval";
}

TEST_F(CanvasTest, XorDrawnTwiceLeavesNoTrace) {
  Paper().DrawPicture(kRedSquare, {0, 0, 50, 50});
  const std::vector<Color> before = driver.Pixels(window);
  Paper().SetTools({.pen = {.pattern = Pattern::Dotted},
                    .brush = {.pattern = Pattern::Hollow},
                    .mode = DrawMode::Xor});
  const auto draw = [this] {
    Paper().DrawRect({10, 10, 70, 40});
    Paper().DrawOval({20, 15, 60, 55});
    Paper().DrawLine({0, 50}, {50, 3}, true, true);
  };
  draw();
  // Xor with white turns red into cyan. The next pixel falls in a gap of the dotted pen and keeps
  // its red.
  EXPECT_EQ(driver.Pixel(window, {10, 10}), Color::FromRgb(0x00FFFF));
  EXPECT_EQ(driver.Pixel(window, {11, 10}), kRed);
  draw();
  EXPECT_EQ(driver.Pixels(window), before);
}

TEST_F(CanvasTest, DrawingKeepsToTheClipAndToTheInvalidArea) {
  {
    // The clip must end with this block, or it would keep out the blue expected below, which lies
    // outside it.
    const ToolsGuard guard(Paper());
    Paper().SetClip(Rect{5, 5, 15, 25});
    Paper().Clear(kRed);
    EXPECT_EQ(Inked(), (Rect{5, 5, 15, 25}));
  }
  Paper().Clear(kWhite);
  updateColor = kBlue;
  log.clear();
  InvalidateRect(window, Rect{20, 20, 25, 25});
  InvalidateRect(window, Rect{30, 30, 40, 45});
  UpdateWindow(window);
  // Two invalid rectangles lead to a single Update, and the box around both is {20, 20, 40, 45}.
  ASSERT_EQ(log.size(), 1U);
  EXPECT_EQ(Inked(), (Rect{20, 20, 40, 45}));
  // Reading the pixels must not cause a further Update.
  EXPECT_EQ(log.size(), 1U);
}

TEST_F(CanvasTest, AnOffScreenPictureShowsOnlyWhenDrawn) {
  ASSERT_TRUE(Paper().OpenPicture({10, 10, 30, 30}));
  // A second picture is refused while one is open, and the first goes on unharmed.
  EXPECT_FALSE(Paper().OpenPicture({0, 0, 5, 5}));
  Paper().FillRect({10, 10, 15, 15}, kRed);
  const Bitmap bitmap = Paper().ClosePicture();
  EXPECT_EQ(Inked(), Rect{});
  Paper().DrawBitmap(bitmap, {40, 20, 60, 40});
  // The red square sat in the top left corner of the picture, so it lands 5 by 5 at the top left
  // of the target, and the rest of the picture leaves no ink.
  EXPECT_EQ(Inked(), (Rect{40, 20, 45, 25}));
}

TEST_F(CanvasTest, TextStandsOnItsBaselineWithinItsMeasures) {
  for (const int size : {6, 12, 24}) {
    Paper().Clear(kWhite);
    Paper().SetFont({.size = size});
    Paper().DrawText({10, 40}, "HÉ&L");
    const Rect ink = Inked();
    // None of these characters reaches below the baseline, so the ink ends at y = 40. The accent
    // on the capital tests the ascent.
    EXPECT_NEAR(ink.bottom, 40, 1);
    EXPECT_GE(ink.top, 40 - Paper().Metrics().ascent - 1);
    EXPECT_NEAR(ink.right, 10 + Paper().TextWidth("HÉ&L"), 2);
  }
  Paper().Clear(kWhite);
  Paper().DrawTextIn({10, 0, 100, kSide}, "Far too long for its box");
  EXPECT_LE(Inked().right, 100);
}

TEST_F(CanvasTest, ThePrinterWritesPagesOfText) {
  // The process id keeps test processes that run side by side from sharing a file.
  const std::string path = testing::TempDir() + "pages-" + std::to_string(getpid()) + ".pdf";
  PrintJob job(path, "Pages");
  Canvas& page = CanvasOf(job.GetWindow());
  EXPECT_EQ(GetClientRect(job.GetWindow()).GetSize(), kPrintablePage);
  // The two devices differ in resolution, so the widths are divided by 300 and 96 to compare them
  // in one unit.
  EXPECT_NEAR(page.TextWidth("Some words") / 300.0, Paper().TextWidth("Some words") / 96.0, 0.02);
  // Drawn before the first page starts, this text must appear on neither page.
  page.DrawText({0, 100}, "dropped");
  for (const std::string_view text : {"first", "second"}) {
    ASSERT_TRUE(job.StartPage());
    page.DrawText({kPrintablePage.width - page.TextWidth(text), kPrintablePage.height - 20}, text);
    page.DrawPicture(kRedSquare, {0, 0, 300, 300});
  }
  ASSERT_TRUE(job.Finish());
  EXPECT_EQ(PdfPages(path), (std::vector<std::string>{"first\n", "second\n"}));
  std::remove(path.c_str());

  // A file that cannot be created shows at once, as the job has no window. On Linux /dev/full
  // opens but refuses what is written, so that failure shows in Finish.
  EXPECT_FALSE(PrintJob("/no/such/folder.pdf", "").GetWindow());
  EXPECT_FALSE(PrintJob("/dev/full", "").Finish());
}

}  // namespace
}  // namespace platform

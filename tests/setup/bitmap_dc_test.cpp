/*
 * Draws a bitmap tiled and centred into a real window and compares the pixels before and after.
 */
#include "setup/bitmap_dc.h"

#include "platform/gui/application.h"
#include "setup/fixture.h"

namespace vtdsetup {
namespace {

using BitmapDCTest = SetupTest;

TEST_F(BitmapDCTest, TilesLieOnOneGridWithATileInTheMiddle) {
  platform::Run({.clientRect = {0, 0, 401, 301}, .documentArea = false},
                [](auto, const auto&) { return 0L; });
  const platform::Window window = platform::TaskWindow();
  driver.Settle();
  platform::Canvas& canvas = platform::CanvasOf(window);
  const platform::Rect client = platform::GetClientRect(window);
  const auto blank = driver.Pixels(window);

  BitmapDC tile;
  // Without a picture nothing is selected, and drawing must leave the window as it was.
  EXPECT_FALSE(tile.SelectBitmap(PictureId::None));
  tile.DrawTiled(canvas, client, client);
  EXPECT_TRUE(driver.Pixels(window) == blank);

  ASSERT_TRUE(tile.SelectBitmap(PictureId::BackgroundTile));
  tile.DrawTiled(canvas, client, client);
  const auto tiled = driver.Pixels(window);
  EXPECT_FALSE(tiled == blank);
  tile.DrawCentered(canvas, client);
  // Repainting a part that starts off the tiles' edges must continue the same grid; starting the
  // tiles at the part's corner would change pixels.
  tile.DrawTiled(canvas, client, {301, 7, 333, 290});
  EXPECT_TRUE(driver.Pixels(window) == tiled);

  tile.Release();
  EXPECT_EQ(tile.GetSize(), platform::Size{});
}

}  // namespace
}  // namespace vtdsetup

/*
 * The first two cases check plain geometry, the hexagon band of the header and the division of a
 * tree into tiles. The other two need a printer canvas, so they start a print job in a temporary
 * folder: one plans the page for a screen view without drawing, the other draws frames and reads
 * their text back from the PDF.
 */
#include "views/print/page_frame.h"

#include <utility>

#include <gmock/gmock.h>

#include "framework/platform_types.h"
#include "platform/gui/printer.h"
#include "support/model/temp_folder.h"
#include "support/window/driver.h"
#include "support/window/pdf.h"
#include "views/print/tree_page.h"

namespace varnolt {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;

TEST(HeaderBandTest, HoldsWholeHexagonsOnly) {
  const HeaderBand band(30);
  // For a width of 30 the slanted sides take a quarter, 30 / 4 = 7, and the height is 30 * sqrt(3)
  // / 2, about 26. The first point is repeated at the end to close the outline.
  EXPECT_EQ(band.HexagonAt({}),
            (HeaderBand::Hexagon{{{7, 0}, {22, 0}, {30, 13}, {22, 26}, {7, 26}, {0, 13}, {7, 0}}}));
  // From 10 the right edge moves in steps of 30: 100 is 10 + 3 * 30 and fits exactly, 99 falls
  // back to 70, and 39 holds no hexagon. A limit left of the start gives the start, not a negative
  // width.
  EXPECT_EQ(band.FitWidth(10, 100), 100);
  EXPECT_EQ(band.FitWidth(10, 99), 70);
  EXPECT_EQ(band.FitWidth(10, 39), 10);
  EXPECT_EQ(band.FitWidth(10, -90), 10);
}

TEST(TileGridTest, TheOverlapWidensSoThatTheLastTileEndsAtTheEdge) {
  // With an overlap of 10 a tile advances by 90, so 349 needs four tiles. Three equal steps then
  // share the remaining 349 - 100 = 249, which gives starts at 0, 83, 166 and 249 and a real
  // overlap of 17. Rows and columns count from 1.
  const std::vector<Tile> tiles = TileGrid({0, 0, 349, 80}, {100, 100}, {10, 10}).Tiles();
  ASSERT_EQ(tiles.size(), 4);
  EXPECT_EQ(tiles[1].world, Rect(83, 0, 183, 100));
  EXPECT_EQ(tiles[3].world, Rect(249, 0, 349, 100));
  EXPECT_EQ(tiles[3].row, 1);
  EXPECT_EQ(tiles[3].column, 4);
}

TEST(TreePageTest, WhatTheScreenShowsGrowsWithItsTextToFillThePage) {
  const TempFolder folder;
  const platform::Driver driver;
  platform::PrintJob job(folder.Path("screen.pdf"), "Screen");
  platform::Canvas& printer = platform::CanvasOf(job.GetWindow());
  constexpr int kScreenDotsPerInch = 96;
  constexpr int kScreenTextSize = 10;
  const auto plan = [&](Point pixels) {
    ScreenView screen{.dotsPerInch = kScreenDotsPerInch, .font = {.size = kScreenTextSize}};
    screen.mapping.SetDeviceRect({0, 0, pixels.H(), pixels.V()});
    // The visible rectangle is twice the device rectangle, so the screen shows the tree at half
    // scale.
    screen.mapping.SetVisibleRect({0, 0, 2 * pixels.H(), 2 * pixels.V()});
    return TreePage::Plan(TreePrintMode::Screen, screen, printer).value();
  };

  const Point small(240, 160);
  const TreePage onSmall = plan(small);
  const TreePage onLarge = plan(small + small);
  EXPECT_GT(onSmall.TreeFont().size, 2 * kScreenTextSize);
  // Twice as many pixels in each direction leave room for only half the growth on the same page.
  EXPECT_NEAR(onSmall.TreeFont().size, 2 * onLarge.TreeFont().size, 1);
  for (const auto& [page, pixels] :
       {std::pair(onSmall, small), std::pair(onLarge, small + small)}) {
    const Rect area = page.Mapping().DeviceRect();
    const double growth = static_cast<double>(page.TreeFont().size) / kScreenTextSize;
    const double dotsPerPixel = static_cast<double>(printer.DotsPerInch()) / kScreenDotsPerInch;
    EXPECT_NEAR(area.Width(), pixels.H() * dotsPerPixel * growth, 2);
    EXPECT_NEAR(area.Height(), pixels.V() * dotsPerPixel * growth, 2);
    // The union equals the room only if the drawn area lies wholly inside it.
    EXPECT_EQ(Rect(area).Union(FromPlatform(page.Room())), FromPlatform(page.Room()));
  }
}

TEST(PageFrameTest, NamesTheModelTheMomentAndThePage) {
  const TempFolder folder;
  const platform::Driver driver;
  std::tm moment{.tm_sec = 9, .tm_min = 5, .tm_hour = 14, .tm_mday = 2, .tm_year = 95};
  // A negative value lets mktime work out daylight saving, so the hour stays 14. The month is left
  // at zero, which is January, and the year counts from 1900.
  moment.tm_isdst = -1;
  platform::PrintJob job(folder.Path("frame.pdf"), "Frame");
  const auto draw = [&](int right, const PagePlace& place) {
    job.StartPage();
    const PageFrame frame(platform::CanvasOf(job.GetWindow()), 0, right);
    frame.DrawHeader({"Memo", "root"}, 0, std::mktime(&moment));
    frame.DrawFooter(place, 500);
  };
  draw(2000, {.page = 3, .total = {12}});
  // The frame is very narrow here, but the header text must still be complete. Without a total the
  // footer names the row and column instead, and an empty place gives no page text.
  draw(100, {.page = 5, .row = 2, .column = 4});
  draw(2000, {});
  job.Finish();

  const std::string header =
      "Model Title: Memo +Date: Mon, Jan 02, 1995\nModel Root: root +Time: 14:05:09\n+"
      "VARNOLT® DEMO";
  EXPECT_THAT(platform::PdfPages(folder.Path("frame.pdf")),
              ElementsAre(ContainsRegex(header + " +Page # 3 of 12\n"),
                          ContainsRegex(header + " +Page # 5 +Row: 2 +Column: 4\n"),
                          ContainsRegex(header + "\n")));
}

}  // namespace
}  // namespace varnolt

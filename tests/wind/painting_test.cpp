/*
 * Checks the drawing helpers and the picture tables behind the controls. Bevels are drawn straight
 * onto the parent's canvas and read back as rows of characters, so a wrong pixel shows up in its
 * place in the pattern. Picture fitting is plain arithmetic and needs no window, while the picture
 * and cursor tests measure the SVG text that each id yields.
 */
#include <optional>
#include <string>

#include "kit_fixture.h"
#include "wind/control_painting.h"

namespace varnolt {
namespace {

class PaintingTest : public KitTest {
 protected:
  // The parent's top left corner, a row a string: 'o' is light, '#' is shadow, '.' is untouched,
  // and '?' is a pixel whose device pixels differ, as they do where an edge is off the grid.
  std::vector<std::string> Corner(platform::Size size) {
    std::vector<std::string> rows(size.height);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const std::optional<platform::Color> color = driver.PixelOnDevice(parent, {x, y}).Uniform();
        // The dot is the fallback for any other uniform colour, which is why the canvas is first
        // cleared to black, neither highlight nor shadow.
        rows[y] += !color                                 ? '?'
                   : *color == platform::kButtonHighlight ? 'o'
                   : *color == platform::kButtonShadow    ? '#'
                                                          : '.';
      }
    }
    return rows;
  }
};

TEST_F(PaintingTest, BevelsAreMitredAndStayInsideTheirRectangle) {
  driver.Settle();
  platform::Canvas& canvas = platform::CanvasOf(parent);
  canvas.Clear(platform::kBlack);
  EXPECT_EQ(DrawBevel(canvas, {0, 0, 7, 6}, kBevel, Relief::Raised), (platform::Rect{2, 2, 5, 4}));
  // Four pixels wide at the sides and two high at top and bottom, so the mitre steps two columns a
  // row: the second row ends in two light pixels, the first in none.
  DrawBevel(canvas, {8, 0, 18, 6}, {4, 2}, Relief::Sunken);

  EXPECT_THAT(Corner({19, 7}), ElementsAre("ooooooo.##########.",  //
                                           "oooooo#.########oo.",  //
                                           "oo...##.####..oooo.",  //
                                           "oo...##.####..oooo.",  //
                                           "o######.##oooooooo.",  //
                                           "#######.oooooooooo.",  //
                                           "..................."));
}

TEST(FitPictureTest, TakesTheLargestWholeMultipleOrShrinks) {
  // In a 25 by 25 area a 10 by 10 picture doubles to 20, and the spare 5 pixels halve to an offset
  // of 2. In 8 by 30 it shrinks to 8 by 8 and lies (30 - 8) / 2 = 11 down. An empty area gives an
  // empty place.
  const std::pair<platform::Rect, platform::Rect> cases[] = {
      {{0, 0, 25, 25}, {2, 2, 22, 22}},  {{5, 5, 15, 15}, {5, 5, 15, 15}},
      {{0, 0, 40, 14}, {15, 2, 25, 12}}, {{0, 0, 8, 8}, {0, 0, 8, 8}},
      {{0, 0, 8, 30}, {0, 11, 8, 19}},   {{4, 4, 0, 0}, {}},
  };
  for (const auto& [area, place] : cases) EXPECT_EQ(FitPicture({10, 10}, area), place);
}

TEST_F(PaintingTest, EveryPictureAndCursorCanBeDrawn) {
  int pictures = 0;
  for (int id = 0; id <= static_cast<int>(PictureId::ProgramIcon); ++id) {
    const std::string_view svg = PictureSvg(static_cast<PictureId>(id));
    // Ids without a picture are skipped, so the count below keeps the loop from passing with
    // nothing tested.
    if (svg.empty()) continue;
    ++pictures;
    EXPECT_GT(platform::PictureSize(svg).width, 0) << id;
  }
  EXPECT_GT(pictures, 0);
  EXPECT_EQ(platform::PictureSize(PictureSvg(PictureId::Splash)), (platform::Size{473, 314}));

  using enum CursorId;
  for (const CursorId id :
       {BusyFirst, BusyLast, NoDrop, DropLeft, DropRight, DropAbove, DropBelow, DropHere, Zoom}) {
    EXPECT_EQ(platform::PictureSize(CursorOf(id).svg), (platform::Size{32, 32}));
  }
  EXPECT_THAT(CursorOf(None).svg, IsEmpty());
}

TEST(BusyCursorTest, TurnsThroughNineteenFrames) {
  for (int frame = 0; frame < 19; ++frame) {
    // The last round compares frame 18 with 19, which has wrapped round to the first.
    EXPECT_NE(CursorOf(BusyCursor(frame + 1)).svg, CursorOf(BusyCursor(frame)).svg);
  }
  EXPECT_EQ(BusyCursor(19), CursorId::BusyFirst);
}

}  // namespace
}  // namespace varnolt

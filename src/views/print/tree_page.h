#pragma once

#include <optional>
#include <vector>

#include "views/layout/world_mapping.h"
#include "views/prefs.h"
#include "views/print/page_frame.h"

namespace varnolt {

// How a view shows its tree. Paper keeps this proportion of text to boxes.
struct ScreenView {
  WorldMapping mapping;
  int dotsPerInch = 0;
  platform::Font font;
  Rect treeExtent;
};

// The part of the world that one page shows. Rows and columns count from 1.
struct Tile {
  Rect world;
  int row = 0;
  int column = 0;
};

// Covers an extent with tiles of one size. They overlap by at least the given amount, which must be
// less than the size, and by more where that makes the last ones end at the extent's edges.
class TileGrid {
 public:
  TileGrid(Rect extent, Point tileSize, Point leastOverlap);

  // From one tile to the next.
  Point Step() const { return {across_.step, down_.step}; }
  // Row by row.
  std::vector<Tile> Tiles() const;

 private:
  struct Run {
    int count;
    int step;
  };
  static Run Cover(int length, int tile, int leastOverlap);

  Rect first_;
  Run across_;
  Run down_;
};

// Where a tree goes on the printer's page in one mode, and in which size.
class TreePage {
 public:
  // None when the margins leave no room for the tree, or a tile would be all overlap.
  static std::optional<TreePage> Plan(TreePrintMode mode, const ScreenView& screen,
                                      platform::Canvas& printer);

  // All that the frame leaves for the tree.
  platform::Rect Room() const { return room_; }
  // From the world onto the page; when tiled, that of the first tile.
  const WorldMapping& Mapping() const { return mapping_; }
  const platform::Font& TreeFont() const { return font_; }
  // Only when tiled.
  const std::optional<TileGrid>& Grid() const { return grid_; }

  void DrawFrame(platform::Canvas& printer, const ModelNames& names, const PagePlace& place) const;

 private:
  TreePage(TreePrintMode mode, platform::Canvas& printer);

  void FitScreen(const ScreenView& screen, double dotsPerPixel);
  void FitTree(const ScreenView& screen, double dotsPerPixel, platform::Rect area);
  bool CutIntoTiles(const ScreenView& screen, double dotsPerPixel, int overlapDots);
  void Map(Rect world, platform::Rect area);

  HeaderBand band_;
  platform::Rect frame_;  // from the header's top to the footer's
  platform::Rect room_;
  WorldMapping mapping_;
  platform::Font font_;
  std::optional<TileGrid> grid_;
};

// Outlines the tiles over a tree that `page` shows whole, and numbers them in their order.
void DrawTileLayout(platform::Canvas& printer, const TreePage& page, const std::vector<Tile>& tiles,
                    Point step);

}  // namespace varnolt

#include "views/print/tree_page.h"

#include <algorithm>

#include "framework/platform_types.h"
#include "model/foundation/format.h"
#include "views/print/page_setup.h"

namespace varnolt {
namespace {

constexpr int kHeaderSpace = 4;  // band heights
constexpr double kOverlapInches = 0.5;

constexpr int kLayoutInset = 5;  // dots, for the outlines of the outer tiles
constexpr int kTileOutlineWidth = 4;
constexpr int kLargestTileLabel = 12;  // points
constexpr std::string_view kWidestTileLabel = "P188";

Point Scaled(Point size, double factor) {
  return {static_cast<int>(size.H() * factor), static_cast<int>(size.V() * factor)};
}

// The largest factor with which `size` still fits the area.
double FactorToFit(Point size, platform::Rect area) {
  return std::min(static_cast<double>(area.Width()) / std::max(size.H(), 1),
                  static_cast<double>(area.Height()) / std::max(size.V(), 1));
}

platform::Rect CornerOf(platform::Rect area, Point size) {
  return platform::Rect::At(area.TopLeft(),
                            {std::min(size.H(), area.Width()), std::min(size.V(), area.Height())});
}

int TextSize(double points) { return std::max(static_cast<int>(points), 1); }

void SelectTileLabelFont(platform::Canvas& canvas, platform::Font font, Point room) {
  for (font.size = kLargestTileLabel; font.size > 0; --font.size) {
    canvas.SetFont(font);
    const platform::FontMetrics metrics = canvas.Metrics();
    if (canvas.TextWidth(kWidestTileLabel) + metrics.ascent <= room.H() &&
        metrics.LineHeight() <= room.V()) {
      return;
    }
  }
}

void DrawTileLabel(platform::Canvas& canvas, platform::Point corner, int number) {
  const String label = Format("P%d", number);
  const platform::FontMetrics font = canvas.Metrics();
  const platform::Rect box =
      platform::Rect::At(corner, {canvas.TextWidth(label) + font.descent, font.LineHeight()});
  canvas.SetPen({.width = kTileOutlineWidth});
  canvas.SetBrush({.color = platform::kWhite});
  canvas.DrawRect(box);
  canvas.DrawTextIn(box, label, platform::TextAlign::Center);
}

}  // namespace

TileGrid::TileGrid(Rect extent, Point tileSize, Point leastOverlap)
    : first_(extent.TopLeft(), extent.TopLeft() + tileSize),
      across_(Cover(extent.Width(), tileSize.H(), leastOverlap.H())),
      down_(Cover(extent.Height(), tileSize.V(), leastOverlap.V())) {}

TileGrid::Run TileGrid::Cover(int length, int tile, int leastOverlap) {
  const int longestStep = tile - leastOverlap;
  if (length <= tile) return {1, longestStep};
  const auto partsOfRest = [rest = length - tile](int part) { return (rest + part - 1) / part; };
  const int steps = partsOfRest(longestStep);
  return {steps + 1, partsOfRest(steps)};
}

std::vector<Tile> TileGrid::Tiles() const {
  std::vector<Tile> tiles;
  for (int row = 0; row < down_.count; ++row) {
    for (int column = 0; column < across_.count; ++column) {
      tiles.push_back(
          {first_.Moved({column * across_.step, row * down_.step}), row + 1, column + 1});
    }
  }
  return tiles;
}

TreePage::TreePage(TreePrintMode mode, platform::Canvas& printer)
    : band_(printer),
      frame_(PageMargins{ThePrefs.topMargin, ThePrefs.leftMargin}.AreaOn(printer)),
      room_(frame_) {
  const int unit = band_.Height();
  frame_.right = band_.FitWidth(frame_.left, frame_.right);
  room_.top += kHeaderSpace * unit;
  if (mode == TreePrintMode::Tiled) {
    // Tiles are joined at their lower edges, so their footer stands under the header.
    frame_.bottom = frame_.top + PageFrame::kHeaderHeight * unit;
  } else {
    room_.bottom -= PageFrame::kFooterSpace * unit;
    frame_.bottom = room_.bottom + unit;
  }
}

std::optional<TreePage> TreePage::Plan(TreePrintMode mode, const ScreenView& screen,
                                       platform::Canvas& printer) {
  TreePage page(mode, printer);
  const int inset = mode == TreePrintMode::TileLayout ? kLayoutInset : 0;
  const platform::Rect area = page.room_.Inset(inset, inset);
  if (area.IsEmpty()) return std::nullopt;

  page.font_ = screen.font;
  const double dotsPerPixel = static_cast<double>(printer.DotsPerInch()) / screen.dotsPerInch;
  if (mode == TreePrintMode::Screen) {
    page.FitScreen(screen, dotsPerPixel);
  } else if (mode == TreePrintMode::Tiled) {
    const int overlap = static_cast<int>(kOverlapInches * printer.DotsPerInch());
    if (!page.CutIntoTiles(screen, dotsPerPixel, overlap)) return std::nullopt;
  } else {
    page.FitTree(screen, dotsPerPixel, area);
  }
  return page;
}

// Text comes in whole points, and the picture is scaled just as much as its text.
void TreePage::FitScreen(const ScreenView& screen, double dotsPerPixel) {
  const Point pixels = screen.mapping.DeviceExtent();
  font_.size = TextSize(screen.font.size * FactorToFit(pixels, room_) / dotsPerPixel);
  const double scale = dotsPerPixel * font_.size / screen.font.size;
  Map(screen.mapping.VisibleRect(), CornerOf(room_, Scaled(pixels, scale)));
}

void TreePage::FitTree(const ScreenView& screen, double dotsPerPixel, platform::Rect area) {
  const Point size(screen.treeExtent.Width(), screen.treeExtent.Height());
  const double scale = FactorToFit(size, area);
  font_.size = TextSize(screen.font.size * scale / (screen.mapping.Scale() * dotsPerPixel));
  Map(screen.treeExtent, CornerOf(area, Scaled(size, scale)));
}

bool TreePage::CutIntoTiles(const ScreenView& screen, double dotsPerPixel, int overlapDots) {
  font_.size = TextSize(ThePrefs.tiledTextSize);
  const double scale = screen.mapping.Scale() * dotsPerPixel * font_.size / screen.font.size;
  const Point tile = Scaled({room_.Width(), room_.Height()}, 1 / scale);
  const Point corner = screen.treeExtent.TopLeft();
  Map({corner, corner + tile}, room_);

  const Point overlap = mapping_.DeviceToWorldSize({overlapDots, overlapDots});
  if (tile.H() <= overlap.H() || tile.V() <= overlap.V()) return false;
  grid_.emplace(screen.treeExtent, tile, overlap);
  return true;
}

void TreePage::Map(Rect world, platform::Rect area) {
  mapping_.SetDeviceRect(FromPlatform(area));
  mapping_.SetVisibleRect(world);
}

void TreePage::DrawFrame(platform::Canvas& printer, const ModelNames& names,
                         const PagePlace& place) const {
  const PageFrame frame(printer, frame_.left, frame_.right);
  frame.DrawHeader(names, frame_.top);
  band_.Draw(printer, {frame_.left, room_.top - band_.Height()}, frame_.right);
  frame.DrawFooter(place, frame_.bottom);
}

void DrawTileLayout(platform::Canvas& printer, const TreePage& page, const std::vector<Tile>& tiles,
                    Point step) {
  const platform::ToolsGuard tools(printer);
  printer.SetTools({});
  printer.SetClip(page.Room());  // a tile may be larger than the whole tree
  SelectTileLabelFont(printer, page.TreeFont(), page.Mapping().WorldToDeviceSize(step));

  for (int number = 1; const Tile& tile : tiles) {
    const platform::Rect outline = ToPlatform(page.Mapping().WorldToDeviceRect(tile.world));
    printer.SetPen({.pattern = number == 1 ? platform::Pattern::Solid : platform::Pattern::Dotted,
                    .width = kTileOutlineWidth});
    printer.SetBrush({.pattern = platform::Pattern::Hollow});
    printer.DrawRect(outline);
    DrawTileLabel(printer, outline.TopLeft(), number++);
  }
}

}  // namespace varnolt

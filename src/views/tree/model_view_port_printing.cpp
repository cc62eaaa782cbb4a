/*
 * Prints a tree by pointing the view's own drawing at the printer. BeginPrint saves the screen's
 * state and plans the pages, a page counter drives the loop through PrintDone, PrintPage and
 * NextTile, and EndPrint puts the state back. For tiles, a trial run of the same drawing code
 * finds those that hold items, so that empty ones use no paper.
 */
#include <algorithm>
#include <utility>

#include "platform/gui/printer.h"
#include "views/tree/model_view_port.h"

namespace varnolt {
namespace {

TreeColorTable ColorsFor(TreePrintMode mode) {
  TreeColorTable colors = PrintTreeColors();
  // In this mode the tile layout is drawn over the tree, whose black parts turn light grey.
  if (mode == TreePrintMode::TileLayout) {
    std::ranges::replace(colors, platform::kBlack, platform::kLightGray);
  }
  return colors;
}

}  // namespace

void ModelViewPort::SetTilePageRange(int from, int to) {
  tilePages_ = ThePrefs.printAllPages ? PageRange() : PageRange::Between(from, to);
}

bool ModelViewPort::Print(platform::PrintJob& job) {
  bool sound = BeginPrint(job.GetWindow());
  for (; sound && !PrintDone(); NextTile()) {
    sound = job.StartPage();
    if (sound) PrintPage();
  }
  // Runs on failure too, because BeginPrint has already changed colours and state when it returns
  // false.
  EndPrint();
  return sound;
}

bool ModelViewPort::BeginPrint(platform::Window printer) {
  // A job still open must end first, or the printer's state would be saved as the screen's.
  EndPrint();
  SelectPaintFont();
  // Measured before SetWindow, while the mapping and canvas are still those of the screen.
  const ScreenView screen{Mapping(), GetCanvas().DotsPerInch(), GetDrawTools().font,
                          GetTreeExtent()};
  print_ = PrintState{.window = GetWindow(),
                      .mapping = Mapping(),
                      .colors = std::exchange(ScreenTreeColors(), ColorsFor(printMode_)),
                      .wasPreview = IsPrinting()};
  SetPrinting(true);
  if (!platform::IsOpen(printer)) return false;
  // No page is planned, so PrintDone holds at once and an empty tree counts as a success without
  // pages.
  if (RootViewNodes().IsEmpty()) return true;
  SetWindow(printer);
  return PlanPages(screen);
}

bool ModelViewPort::PlanPages(const ScreenView& screen) {
  // The layout mode needs the tiles as well, to draw them on its single page.
  if (printMode_ == TreePrintMode::Tiled || printMode_ == TreePrintMode::TileLayout) {
    const std::optional<TreePage> tiled = TreePage::Plan(TreePrintMode::Tiled, screen, GetCanvas());
    if (!tiled) return false;
    print_->tiles = tiled->Grid()->Tiles();
    print_->tileStep = tiled->Grid()->Step();
    // Page numbers count the tiles that are left: of 6 tiles with 2 empty, pages 1 to 4 remain.
    std::erase_if(print_->tiles, [this](const Tile& tile) { return !HoldsItems(tile.world); });
  }
  print_->page = TreePage::Plan(printMode_, screen, GetCanvas());
  if (printMode_ == TreePrintMode::Tiled) print_->pageNumber = tilePages_.from;
  return print_->page.has_value();
}

// Walks the trees with drawing switched off and lets MarkPrintedItem set the flag. The mapping
// stays changed; PrintItems sets its own and EndPrint restores the screen's.
bool ModelViewPort::HoldsItems(Rect world) {
  WorldMapping mapping = Mapping();
  mapping.SetVisibleRect(world);
  SetMapping(mapping);
  pageHasItems_ = false;
  drawsItems_ = false;
  DrawRoots();
  drawsItems_ = true;
  return pageHasItems_;
}

void ModelViewPort::MarkPrintedItem(const ViewNode& item) {
  if (item.GetBox().Intersects(GetVisibleRect())) pageHasItems_ = true;
}

bool ModelViewPort::PrintDone() const {
  if (!print_ || !print_->page) return true;
  const int number = print_->pageNumber;
  if (printMode_ != TreePrintMode::Tiled) return number > 1;
  // With 4 tiles and a range from 3, pages 3 and 4 print and 5 ends the job. The comparison is
  // safe between signed and unsigned numbers.
  return tilePages_.EndsBefore(number) || std::cmp_greater(number, print_->tiles.size());
}

void ModelViewPort::NextTile() {
  if (print_) ++print_->pageNumber;
}

void ModelViewPort::PrintPage() {
  // Guarantees a planned page and, for tiles, an index within the list.
  if (PrintDone()) return;
  const TreePage& page = *print_->page;
  WorldMapping mapping = page.Mapping();
  PagePlace place;
  if (printMode_ == TreePrintMode::Tiled) {
    const Tile& tile = print_->tiles[print_->pageNumber - 1];
    mapping.SetVisibleRect(tile.world);
    place = {.page = print_->pageNumber, .row = tile.row, .column = tile.column};
  }
  PrintItems(mapping, page.TreeFont());
  if (printMode_ == TreePrintMode::TileLayout) {
    DrawTileLayout(GetCanvas(), page, print_->tiles, print_->tileStep);
  }
  page.DrawFrame(GetCanvas(), ModelNames::Of(Model()), place);
}

void ModelViewPort::PrintItems(const WorldMapping& mapping, const Font& font) {
  const platform::ToolsGuard tools(GetCanvas());
  SetMapping(mapping);
  SetDrawTools({.font = font});
  // The outlines of the last items run along the far side of the area's edges.
  const Rect area = mapping.DeviceRect();
  GetCanvas().SetClip(ToPlatform(Rect(area.TopLeft(), area.BottomRight() + Point(1, 1))));
  DrawRoots();
}

void ModelViewPort::EndPrint() {
  // Makes a call without a job harmless, which BeginPrint relies on.
  if (!print_) return;
  SetWindow(print_->window);
  SetMapping(print_->mapping);
  ScreenTreeColors() = print_->colors;
  SetPrinting(print_->wasPreview);
  print_.reset();
}

}  // namespace varnolt

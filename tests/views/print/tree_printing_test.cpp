/*
 * Each case prints a view to a PDF through a print job, or tries to, and judges the result by the
 * text or pixels of the pages or by the state of the screen afterwards. The print mode and the
 * global preferences decide what a job does, so they are set before it starts. Text checks compare
 * the labels collected from the view items with the joined text of the pages. The later cases
 * check that printing leaves the window and the color table as they were, also when a job fails or
 * has nothing to print.
 */
#include <algorithm>
#include <numeric>

#include "model/foundation/format.h"
#include "platform/gui/printer.h"
#include "support/app/app_test.h"
#include "support/app/reports.h"
#include "support/window/pdf.h"

namespace varnolt {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TreePrintingTest : public AppTest {
 protected:
  // The job is finished only if the view printed, and it goes out of scope on return, before a
  // caller reads the file. The mode stays set on the view.
  bool Print(ModelViewPort& view, TreePrintMode mode) {
    platform::PrintJob job(path, "Tree");
    view.SetPrintMode(mode);
    return view.Print(job) && job.Finish();
  }

  std::vector<std::string> Pages(ModelViewPort& view, TreePrintMode mode) {
    EXPECT_TRUE(Print(view, mode));
    return platform::PdfPages(path);
  }

  static std::vector<std::string> Labels(const ModelViewPort& view, bool onlyInSight = false) {
    std::vector<std::string> labels;
    for (const ViewNode* root : view.RootViewNodes()) {
      for (const ViewNode* item : root->Subtree()) {
        const Rect box = item->GetBox();
        // The union equals the visible rectangle only if the box lies wholly inside it. Items cut
        // by the edge are left out, since their labels need not be complete on paper.
        const bool inSight = Rect(box).Union(view.GetVisibleRect()) == view.GetVisibleRect();
        if (item->IsNamed() && (inSight || !onlyInSight)) labels.push_back(item->LabelText().Str());
      }
    }
    return labels;
  }

  static void ExpectAllOf(const std::vector<std::string>& labels,
                          const std::vector<std::string>& pages) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(labels.empty());
    const std::string all = std::accumulate(pages.begin(), pages.end(), std::string());
    for (const std::string& label : labels) EXPECT_NE(all.find(label), all.npos) << label;
  }

  // The jobs of a case write to the same file, so results must be read out before the next one.
  const std::string path = home.Path("tree.pdf");
};

TEST_F(TreePrintingTest, TilesShowEveryLabelAndTheLayoutPageNumbersThem) {
  ModelViewPort& view = VehicleView();
  ExpectAllOf(Labels(view), Pages(view, TreePrintMode::Tiled));

  // Larger text makes the tree outgrow a single tile, which the page numbers and the layout check
  // below depend on.
  ThePrefs.tiledTextSize = 30;
  const std::vector<std::string> pages = Pages(view, TreePrintMode::Tiled);
  ASSERT_GT(pages.size(), 2);
  ExpectAllOf(Labels(view), pages);
  for (int number = 1; const std::string& page : pages) {
    EXPECT_THAT(page, AllOf(HasSubstr("Model Title: J2008 Subset"),
                            ContainsRegex(Format("Page # %d +Row: [1-9]", number++).Str())));
  }

  // The layout sheet must name exactly as many tiles as were printed: with 7 pages P7 has to
  // appear and P8 must not.
  EXPECT_THAT(Pages(view, TreePrintMode::TileLayout),
              ElementsAre(AllOf(HasSubstr("P1"), HasSubstr(Format("P%d", pages.size()).Str()),
                                Not(HasSubstr(Format("P%d", pages.size() + 1).Str())))));
}

TEST_F(TreePrintingTest, TheOtherModesGiveOnePageWithoutANumber) {
  const auto isFramed =
      AllOf(HasSubstr("Model Root: "), HasSubstr("VARNOLT® DEMO"), Not(HasSubstr("Page #")));
  const std::vector<std::string> whole = Pages(VehicleView(), TreePrintMode::OnePage);
  EXPECT_THAT(whole, ElementsAre(isFramed));
  ExpectAllOf(Labels(VehicleView()), whole);

  const std::vector<std::string> screen = Pages(VehicleView(), TreePrintMode::Screen);
  EXPECT_THAT(screen, ElementsAre(isFramed));
  ExpectAllOf(Labels(VehicleView(), /*onlyInSight=*/true), screen);
}

TEST_F(TreePrintingTest, TheLayoutPageShowsTheTreeInGray) {
  // Counts the pixel rows with at least one pixel darker than the middle gray. A row counts once
  // however much ink it holds, so the result tells how far down dark drawing reaches, not how
  // dense it is.
  const auto darkRows = [&](TreePrintMode mode) {
    EXPECT_TRUE(Print(MemoView(), mode));
    const platform::GrayPage page = platform::PdfPixels(path, 1, 100);
    // Between the header and the footer, and clear of the tile's label and outline.
    int dark = 0;
    for (int y = 190; y < 900; ++y) {
      const auto row = page.pixels.begin() + std::ptrdiff_t{y} * page.width;
      dark += std::count_if(row + 130, row + 800, [](int gray) { return gray < 128; }) > 0 ? 1 : 0;
    }
    return dark;
  };
  // The normal page draws the same tree dark enough to count, which shows that the small number
  // for the layout sheet comes from its gray and not from an empty page.
  EXPECT_GT(darkRows(TreePrintMode::OnePage), 40);
  EXPECT_LT(darkRows(TreePrintMode::TileLayout), 4);
}

TEST_F(TreePrintingTest, EmptyTilesGiveNoPageAndARangeCountsOnlyWhenAllowed) {
  // One long branch and one broad one leave most of the extent empty.
  auto model = ModelOf({{"top", "(deep0, broad)"}});
  // The broad branch has 61 members side by side, and the other is a chain from deep0 to deep30.
  // Between them they span a large extent with many tiles that no item touches.
  String members = "m";
  for (int i = 0; i < 60; ++i) members += Format(", m%d", i);
  Define(*model, "broad", "(" + members + ")");
  for (int i = 0; i < 30; ++i) Define(*model, Format("deep%d", i), Format("deep%d", i + 1));
  ModelViewPort& view = Open(std::move(model));
  driver.PickMenu(Command::ExpandAll);

  // The range is set here while all pages are to be printed, so it must have no effect and the
  // first page is still number 1.
  view.SetTilePageRange(2, 3);
  const std::vector<std::string> all = Pages(view, TreePrintMode::Tiled);
  // A page without any label would come from an empty tile, so each page has to show at least one.
  EXPECT_THAT(all, Each(ContainsRegex("deep[0-9]|m[0-9]")));
  EXPECT_THAT(all.front(), ContainsRegex("Page # 1 +Row: 1 +Column: 1"));
  EXPECT_THAT(all.back(), ContainsRegex("Row: [2-9] +Column: 1"));

  ThePrefs.printAllPages = false;
  view.SetTilePageRange(2, 3);
  // Both ends of the range belong to it, and the pages keep the numbers they have in the full
  // print instead of starting again from 1.
  EXPECT_THAT(Pages(view, TreePrintMode::Tiled),
              ElementsAre(ContainsRegex("Page # 2 +Row: 1 +Column: 2"), HasSubstr("Page # 3")));
}

TEST_F(TreePrintingTest, TheScreenStaysAsItWasWhetherAJobSucceedsOrNot) {
  ModelViewPort& view = VehicleView();
  Activate(view);
  const std::vector<Color> before = driver.Pixels(view.GetWindow());
  const struct {
    TreePrintMode mode;
    float leftMargin;
    bool printed;
  } jobs[] = {
      {TreePrintMode::Screen, 0.5F, true},      {TreePrintMode::OnePage, 0.5F, true},
      {TreePrintMode::Tiled, 0.5F, true},       {TreePrintMode::TileLayout, 0.5F, true},
      {TreePrintMode::Tiled, 7.5F, false},  // a tile is all overlap
      {TreePrintMode::TileLayout, 7.5F, false}, {TreePrintMode::OnePage, 9, false},
  };
  // The view is the same throughout, so anything one job leaves behind also spoils the comparisons
  // after it.
  for (const auto& [mode, leftMargin, printed] : jobs) {
    ThePrefs.leftMargin = leftMargin;
    EXPECT_EQ(Print(view, mode), printed);
    // A full repaint is forced because the old pixels would look right even if the job had left
    // wrong colors or a wrong mapping in the view.
    view.InvalidateAll();
    driver.Settle();
    EXPECT_TRUE(driver.Pixels(view.GetWindow()) == before) << static_cast<int>(mode);
  }
}

TEST_F(TreePrintingTest, ThePreviewDrawsTheItemsBeforeAndAfterAJob) {
  const platform::Window window = MemoView().GetWindow();
  driver.Press('P');
  driver.Press(Ctrl('K'));
  const std::vector<Color> preview = driver.Pixels(window);
  // White background and a good number of black pixels show that the preview has really drawn
  // items; otherwise the comparison at the end could match two blank pictures.
  EXPECT_EQ(preview.back(), platform::kWhite);
  EXPECT_GT(std::ranges::count(preview, platform::kBlack), 500);

  // The layout mode is the one that draws the tree in gray, so any trace of it would show in the
  // black items of the preview.
  EXPECT_TRUE(Print(MemoView(), TreePrintMode::TileLayout));
  MemoView().InvalidateAll();
  driver.Settle();
  EXPECT_TRUE(driver.Pixels(window) == preview);
}

TEST_F(TreePrintingTest, AJobWhoseFileCannotBeMadeFails) {
  const TreeColorTable colors = ScreenTreeColors();
  // The folder in this path has not been created, so the file cannot be opened.
  platform::PrintJob job(home.Path("missing/tree.pdf"), "Tree");
  EXPECT_FALSE(MemoView().Print(job));
  EXPECT_EQ(ScreenTreeColors(), colors);
  EXPECT_FALSE(OpenReport(*this, Memo()).Print(job));
}

TEST_F(TreePrintingTest, AViewWithoutItemsIsDoneAtOnce) {
  ModelViewPort& view = Open(std::make_unique<Model>());
  const TreeColorTable colors = ScreenTreeColors();
  const platform::PrintJob job(path, "Tree");
  // With no items the work counts as done before a page is started. The end call still follows the
  // begin call, and the color table is compared only after both.
  EXPECT_TRUE(view.BeginPrint(job.GetWindow()));
  EXPECT_TRUE(view.PrintDone());
  view.EndPrint();
  EXPECT_EQ(ScreenTreeColors(), colors);
}

}  // namespace
}  // namespace varnolt

/*
 * Drives report windows through the running application: scrolling, paging, menu state, text size
 * and printing. Most tests open a report through OpenReport or OpenLongReport, send it keys, menu
 * picks or scroll events, and compare its top line and offset, or the window's pixels before and
 * after. Printing goes through Printed, which runs a whole print job into one PDF file and reads
 * the text of its pages back. Screen and paper share one report document, so several tests check
 * that fitting or printing leaves the screen's measures as they were.
 */
#include "model/foundation/format.h"
#include "platform/gui/printer.h"
#include "resources/dialogs/preferences.h"
#include "support/app/app_test.h"
#include "support/app/reports.h"
#include "support/window/pdf.h"

namespace varnolt {
namespace {

using platform::ScrollBar;
using testing::AllOf;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Three digits keep one name from being part of another, as "row1" would be of "row10"; the search
// for rows printed twice relies on that.
String RowName(int row) { return Format("row%03d", row); }

class ReportWindowTest : public AppTest {
 protected:
  // A supplemental report with so many rows in its first and in its last section.
  ReportWindow& OpenLongReport(int dataTypes, int substitutions = 0) {
    // This model is gone when the function returns, so the report has to live on what it took from
    // it while opening.
    Model model;
    model.SetName("Long");
    for (int row = 0; row < dataTypes + substitutions; ++row) {
      Declaration* declaration = nullptr;
      if (row < dataTypes) {
        declaration = model.FindOrCreateDataType(RowName(row));
      } else {
        declaration = model.FindOrCreateEntity(RowName(row), false);
      }
      declaration->SetTitle(Format("Title %d", row));
    }
    return OpenReport(*this, model, {ReportKind::Supplemental});
  }

  std::vector<std::string> Printed(ReportWindow& report) {
    platform::PrintJob job(path, "Report");
    EXPECT_TRUE(report.Print(job));
    // The job has to be finished before the file is read. Each call writes to the same path, so a
    // result holds only the pages of the latest job.
    EXPECT_TRUE(job.Finish());
    return platform::PdfPages(path);
  }

  const std::string path = home.Path("report.pdf");
};

TEST_F(ReportWindowTest, ScrollsByKeysBarsAndWheelWithinTheReport) {
  ReportWindow& report = OpenLongReport(100);
  const platform::Window window = report.GetWindow();
  driver.Restore(window);
  driver.Resize(window, {300, 400});
  const int lastTop = report.Document().TotalLines() - 400 / report.Document().LineHeight();

  const struct {
    Key key;
    int top;
    int offset;
  } steps[] = {{Key::Up, 0, 0},     {Key::Down, 1, 0},   {Key::Right, 1, 60}, {Key::End, 1, 360},
               {Key::Left, 1, 300}, {Key::Left, 1, 240}, {Key::Home, 1, 0},   {Key::PageUp, 0, 0}};
  for (const auto& [key, top, offset] : steps) {
    driver.Press(key);
    EXPECT_EQ(report.TopLine(), top);
    EXPECT_EQ(report.HorizontalOffset(), offset);
    EXPECT_EQ(platform::GetScrollPos(window, ScrollBar::Vertical), top);
    EXPECT_EQ(platform::GetScrollPos(window, ScrollBar::Horizontal), offset);
  }

  driver.Scroll(window, ScrollBar::Horizontal, ScrollAction::Thumb, 25);
  EXPECT_EQ(report.HorizontalOffset(), 25);
  driver.Wheel(window, 4);
  EXPECT_EQ(report.TopLine(), 12);
  const std::vector<Color> before = driver.Pixels(window);
  // With the last top line reached, neither Down nor PageDown may move any further.
  driver.Scroll(window, ScrollBar::Vertical, ScrollAction::Thumb, lastTop);
  driver.Press(Key::Down);
  driver.Press(Key::PageDown);
  EXPECT_EQ(report.TopLine(), lastTop);
  EXPECT_FALSE(driver.Pixels(window) == before);
}

TEST_F(ReportWindowTest, PagingKeepsTheLineAtTheEdgeInSightAndAlwaysMoves) {
  ReportWindow& report = OpenLongReport(100);
  driver.Restore(report.GetWindow());
  driver.Resize(report.GetWindow(), {300, 400});
  ReportDocument document = report.Document();
  driver.Press(Key::PageDown);
  // Title, header and band, then the section's title and headings, then one row a line.
  platform::Canvas& canvas = platform::CanvasOf(report.GetWindow());
  const int lineHeight = document.LineHeight();
  const int firstRowTop = 5 * HeaderBand(canvas).Height() + 2 * lineHeight +
                          LineHeightOf(canvas, BoldPageFont(canvas.Tools().font.size + 2));
  const int rowCutAtTheBottom = (400 - firstRowTop + lineHeight - 1) / lineHeight - 1;
  EXPECT_EQ(report.TopLine(), 5 + rowCutAtTheBottom);
  EXPECT_LT(document.MeasureLines(0, report.TopLine()), 400);
  EXPECT_GE(document.MeasureLines(0, report.TopLine() + 1), 400);
  driver.Press(Key::PageUp);
  EXPECT_EQ(report.TopLine(), 0);

  // So low a window holds hardly a line, and a page step that only kept the edge line in sight
  // could stand still. A top line above 120 shows that paging got past the 100 rows of the first
  // section.
  driver.Resize(report.GetWindow(), {300, 30});
  for (int line = 0; line < document.TotalLines(); ++line) report.OnChar(Key::PageDown);
  EXPECT_GT(report.TopLine(), 120);
  for (int line = 0; line < document.TotalLines(); ++line) report.OnChar(Key::PageUp);
  EXPECT_EQ(report.TopLine(), 0);
}

TEST_F(ReportWindowTest, AWindowThatShowsAllScrollsBack) {
  ReportWindow& report = OpenReport(*this, Memo(), {ReportKind::Terminals});
  driver.Restore(report.GetWindow());
  driver.Resize(report.GetWindow(), {300, 200});
  driver.Press(Key::PageDown);
  driver.Press(Key::End);
  // The product is positive only if both positions have left zero; otherwise the checks after
  // maximizing would prove nothing.
  ASSERT_GT(report.TopLine() * report.HorizontalOffset(), 0);
  driver.Maximize(report.GetWindow());
  EXPECT_EQ(report.TopLine(), 0);
  EXPECT_EQ(report.HorizontalOffset(), 0);
}

TEST_F(ReportWindowTest, TheTreeCommandsAndTheShelfWaitForATreeToComeBack) {
  const auto expectEditable = [&](bool editable) {
    for (const Command command : {Command::Undo, Command::ExpandAll, Command::Reports}) {
      EXPECT_EQ(driver.IsMenuEnabled(command), editable);
    }
    EXPECT_EQ(app.Shelf()->IsEnabled(), editable);
    EXPECT_TRUE(driver.IsMenuEnabled(Command::CloseWindow));
  };
  ReportWindow& report = OpenReport(*this, Memo());
  expectEditable(false);
  EXPECT_FALSE(driver.IsMenuEnabled(Command::PasteRight));
  // Picking an object kind while the report is active must not switch the tree commands back on.
  driver.PickMenu(Command::ObjectTerminal);
  expectEditable(false);
  Activate(MemoView());
  expectEditable(true);
  Activate(report);
  expectEditable(false);
  driver.Press(Key::Escape);
  EXPECT_EQ(app.DocWindowCount(), 3);
  expectEditable(true);
}

TEST_F(ReportWindowTest, FollowsTheTextSizeOfThePreferences) {
  ReportWindow& report = OpenReport(*this, Memo());
  const int width = report.Document().Width();
  const std::vector<Color> before = driver.Pixels(report.GetWindow());
  // The handler has to be in place before the menu opens the dialog that it answers.
  driver.OnDialog([](DialogDriver& dialog) {
    dialog.SetText(prefs_item::kMaxTextSize, "24");
    dialog.Ok();
  });
  driver.PickMenu(Command::Preferences);

  // Text grows from 12 to 24, but glyph widths need not double exactly, hence the tolerance of a
  // tenth.
  EXPECT_NEAR(report.Document().Width(), 2 * width, width / 10.0);
  EXPECT_EQ(platform::GetScrollRange(report.GetWindow(), ScrollBar::Horizontal).max,
            report.Document().Width());
  EXPECT_FALSE(driver.Pixels(report.GetWindow()) == before);
  EXPECT_FALSE(app.Shelf()->IsEnabled());

  const std::vector<Color> enlarged = driver.Pixels(report.GetWindow());
  // A font sent straight to the report changes nothing; its text size comes from the preferences.
  report.OnFont(PageFont(8), FontPart{});
  driver.Settle();
  EXPECT_TRUE(driver.Pixels(report.GetWindow()) == enlarged);
}

// The rightmost dark pixel of some rows of the window.
int RightEdge(const std::vector<Color>& pixels, int width, int top, int bottom) {
  int right = -1;
  for (int y = top; y < bottom; ++y) {
    // Starting right of the best column so far means that a row can only push the edge outwards. A
    // pixel is dark if its three parts add up to less than 384, so a grey of 100 counts and one of
    // 130 does not. Without a dark pixel the result is -1.
    for (int x = right + 1; x < width; ++x) {
      const Color pixel = pixels[(y * width) + x];
      if (pixel.red + pixel.green + pixel.blue < 3 * 128) right = x;
    }
  }
  return right;
}

TEST_F(ReportWindowTest, TheFrameEndsWhereTheTableDoes) {
  for (const ReportKind kind : {ReportKind::Definitions, ReportKind::Attributes,
                                ReportKind::ElementAttributes, ReportKind::Terminals}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ReportWindow& report = OpenReport(*this, Memo(), {kind});
    const int band = HeaderBand(platform::CanvasOf(report.GetWindow())).Height();
    const platform::Rect client = platform::GetClientRect(report.GetWindow());
    // If the table were wider than the window, the edge found would be the window's and not the
    // table's.
    ASSERT_LT(report.Document().Width(), client.Width());
    const std::vector<Color> pixels = driver.Pixels(report.GetWindow());
    const auto right = [&](int top, int bottom) {
      return RightEdge(pixels, client.Width(), top * band, bottom * band);
    };

    const int table = right(5, client.Height() / band);
    EXPECT_NEAR(right(4, 5), table, 1);  // the hexagons
    EXPECT_NEAR(right(2, 4), table, 3);  // the date and the time, whose last glyphs have margins
    report.Close();
  }
}

TEST_F(ReportWindowTest, AReportOutlivesEditsItsModelAndEveryTree) {
  ReportWindow& report = OpenReport(*this, Memo(), {ReportKind::Terminals});
  Memo().FindDefinition("keyword")->SetTitle("Another Title");
  Memo().SetName("Another Name");
  // Makes the report lay itself out again after the edits, so text fetched anew from the model
  // would show up in the print.
  report.OnFontChange();
  while (app.HasViewPort()) app.ViewPorts().First()->Close();
  Activate(report);
  EXPECT_THAT(Printed(report),
              ElementsAre(AllOf(HasSubstr("Model Title: Company Memorandum"),
                                HasSubstr("Model Root: memo"), HasSubstr("Search Keyword"))));
  EXPECT_FALSE(app.Shelf()->IsEnabled());
  driver.PickMenu(Command::CloseWindow);
  EXPECT_EQ(app.DocWindowCount(), 0);
}

TEST_F(ReportWindowTest, EveryRowIsPrintedOnceAndEveryPageHasItsFrameAndNumber) {
  constexpr int kRows = 200;
  // A page holds 70 rows, so these put a break into the rows, the space and the headings.
  for (const int dataTypes : {48, 56, 60, 62, 64, 67, 69, 70, 71, 130}) {
    SCOPED_TRACE(dataTypes);
    ReportWindow& report = OpenLongReport(dataTypes, kRows - dataTypes);
    const int width = report.Document().Width();
    const std::vector<std::string> pages = Printed(report);
    ASSERT_GE(pages.size(), 3);
    // Printing measures the document for the page, and the screen's width has to be back
    // afterwards.
    EXPECT_EQ(report.Document().Width(), width);

    std::string all;
    for (int number = 1; const std::string& page : pages) {
      EXPECT_THAT(page, AllOf(HasSubstr("Supplemental Objects"), HasSubstr("Model Title: Long"),
                              HasSubstr("Date: "), HasSubstr("Name"), HasSubstr("VARNOLT® DEMO"),
                              HasSubstr(Format("Page # %d of %d", number++, pages.size()).Str())));
      all += page;
    }
    for (int row = 0; row < kRows; ++row) {
      const std::size_t place = all.find(RowName(row));
      // The first and the last place found are the same only if the row was printed exactly once.
      EXPECT_TRUE(place != all.npos && place == all.rfind(RowName(row))) << row;
    }
    EXPECT_THAT(all, HasSubstr("Local Substitutions"));
    report.Close();
  }
}

TEST_F(ReportWindowTest, APageRangeKeepsThePagesNumbers) {
  ReportWindow& report = OpenLongReport(170);
  report.SetPageRange(2, 2);
  EXPECT_THAT(Printed(report), ElementsAre(HasSubstr("Page # 2 of 3")));
  // A range that ends before it starts runs on to the last page.
  report.SetPageRange(2, 1);
  EXPECT_THAT(Printed(report), ElementsAre(HasSubstr("# 2 of 3"), HasSubstr("# 3 of 3")));
  report.SetPageRange(0, 9);
  EXPECT_EQ(Printed(report).size(), 3);
  report.SetPageRange(4, 9);
  // A range beyond the last page prints no report text. The matcher accepts an empty list as well
  // as pages without lower-case letters.
  EXPECT_THAT(Printed(report), Each(Not(ContainsRegex("[a-z]"))));
}

TEST_F(ReportWindowTest, TheTextShrinksToThePagesWidthButNotBelowTheMinimum) {
  platform::PrintJob job(path, "Report");
  const auto size = [&] { return platform::CanvasOf(job.GetWindow()).Tools().font.size; };
  EXPECT_TRUE(OpenReport(*this, Memo(), {ReportKind::Terminals}).FitToPageWidth(job.GetWindow()));
  EXPECT_EQ(size(), 12);
  ReportWindow& wide = OpenReport(*this, Memo());
  const int widthOnScreen = wide.Document().Width();
  EXPECT_TRUE(wide.FitToPageWidth(job.GetWindow()));
  EXPECT_EQ(size(), 8);
  EXPECT_EQ(wide.Document().Width(), widthOnScreen);
  ThePrefs.minTextSize = 10;
  // Size 8 would be needed, but the minimum is now 10: the font stays at 10, and false tells that
  // the text is still too wide.
  EXPECT_FALSE(wide.FitToPageWidth(job.GetWindow()));
  EXPECT_EQ(size(), 10);
}

TEST_F(ReportWindowTest, APageThatItsHeadingsFillFailsTheJob) {
  // The margin leaves no room for rows under the headings. Pages that take no row would never get
  // through the report, so Print has to give up.
  ThePrefs.topMargin = 8.5F;
  platform::PrintJob job(path, "Report");
  EXPECT_FALSE(OpenReport(*this, Memo()).Print(job));
}

}  // namespace
}  // namespace varnolt

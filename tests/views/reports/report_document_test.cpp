/*
 * Checks how report text is wrapped, how columns and sections count their rows, and how a document
 * measures and draws itself line by line. The fixture works on the window of a print job in a
 * temporary folder, so expected sizes are mostly written in terms of that canvas's own font and
 * band measures. Sections are built on the same window and handed to the document, which is then
 * measured or walked; after a font change it has to be remeasured before its sizes are read again.
 */
#include "views/reports/report_document.h"

#include <gmock/gmock.h>

#include "platform/gui/printer.h"
#include "support/model/temp_folder.h"
#include "support/window/driver.h"
#include "views/reports/word_wrap.h"

namespace varnolt {
namespace {

TEST(WrapTextTest, CutsAtLineBreaksAndBeforeTheLastBreakPoint) {
  using enum WhiteSpace;
  const struct {
    std::string_view text;
    WhiteSpace whiteSpace;
    StringList lines;
  } cases[] = {
      {"one two three", Keep, {"one", " two", " three"}},
      {"one two three", Collapse, {"one", "two", "three"}},
      {"ab-cd/efgh", Keep, {"ab-cd", "/efgh"}},
      {"abcdefghij", Keep, {"abcdef", "ghij"}},
      {"ääääää", Keep, {"äää", "äää"}},
      {"abcdef\r\ng", Keep, {"abcdef", "g"}},
      {"a\r\n\r\nb", Keep, {"a", "", "b"}},
      {"\nb", Keep, {"", "b"}},
      {"a \t b\r\n\r\n  c", Collapse, {"a b", "c"}},
      {"\r\n\r\n", Collapse, {""}},
      {"", Collapse, {}},
  };
  // Five bytes fit, yet "abcdefghij" starts with "abcdef": where a run has no break point, the
  // first character that overflows stays on the line. Characters are not split, so three "ä" of
  // two bytes each make a line of six bytes.
  const auto fits = [](std::string_view line) { return line.size() <= 5; };
  for (const auto& [text, whiteSpace, lines] : cases) {
    EXPECT_EQ(WrapText(text, whiteSpace, fits), lines) << text;
  }
}

TEST(JoinWithCommasTest, OnlyLeadingEmptyValuesGetNoComma) {
  EXPECT_EQ(JoinWithCommas({"", "a", "", "b"}), "a, , b");
  EXPECT_EQ(JoinWithCommas({""}), "");
}

class ReportDocumentTest : public testing::Test {
 protected:
  ReportTable Section(int rows, const String& widthText = "mmmm") const {
    ReportTable section(window, "Section", 1, "m");
    section.Column(0)->SetTexts("Heading", widthText, "m");
    for (int row = 0; row < rows; ++row) section.Column(0)->AddText(String::Number(row));
    return section;
  }

  // Members are built in this order and destroyed in reverse: the job needs the folder, the window
  // needs the job, and the canvas and the document need the window.
  TempFolder folder;
  platform::Driver driver;
  platform::PrintJob job{folder.Path("page.pdf"), "Page"};
  platform::Window window = job.GetWindow();
  platform::Canvas& canvas = platform::CanvasOf(window);
  ReportDocument document{"Title", 2, {}, window};
};

TEST_F(ReportDocumentTest, AColumnReadsAndWritesOnFromAnyRow) {
  ReportColumn column = *Section(200).Column(0);
  column.SeekRow(199);
  EXPECT_EQ(column.ReadNext(), "199");
  column.SeekRow(0);
  column.SeekRow(200);
  EXPECT_TRUE(column.AtEnd());
  EXPECT_EQ(column.ReadNext(), "");

  // Seeking past the 200 rows pads the column with empty ones. The text is wider than "mmmm", so
  // it wraps into rows 205 and 206, and AddText answers false.
  column.SeekRow(205);
  EXPECT_EQ(column.LineCount(), 207);
  EXPECT_FALSE(column.AddText("mmm mmm"));
  column.SeekRow(204);
  for (const char* cell : {"", "mmm", " mmm"}) EXPECT_EQ(column.ReadNext(), cell);

  EXPECT_EQ(column.LinesToPixels(3), 3 * document.LineHeight());
  EXPECT_EQ(column.LinesToPixels(30000), std::nullopt);
}

TEST_F(ReportDocumentTest, ASectionKeepsToItsColumnsAndToThreeGroups) {
  ReportTable section = Section(5);
  EXPECT_EQ(section.Column(-1), nullptr);
  EXPECT_EQ(section.Column(1), nullptr);
  EXPECT_EQ(section.Width(), section.Column(0)->Width() + 2 * section.GapWidth());
  EXPECT_EQ(ReportColumn().Width(), 100);

  EXPECT_EQ(section.LineCount(), 9);
  // The fourth group is dropped silently. The three that stay add two lines together, from 9 to
  // 11, not one line each.
  for (const char* label : {"a", "b", "c", "d"}) section.AddGroup(label, 0, 0);
  EXPECT_EQ(section.Groups().back().label, "c");
  EXPECT_EQ(section.LineCount(), 11);
}

TEST_F(ReportDocumentTest, WithoutSectionsOnlyTheFrameIsLeft) {
  const int bandHeight = HeaderBand(canvas).Height();
  EXPECT_TRUE(document.AllSectionsFinished());
  EXPECT_EQ(document.MeasureLines(0, document.TotalLines()), 5 * bandHeight);
  document.SetTitle("");
  EXPECT_EQ(document.MeasureLines(0, document.TotalLines()), 4 * bandHeight);
}

TEST_F(ReportDocumentTest, AnotherFontChangesTheMeasuresButNotTheLines) {
  document.AddSection(Section(5));
  EXPECT_EQ(document.ShownTitle(), "Section");
  // The longer width text of this section decides the document's width below.
  document.AddSection(Section(7, "mmmmmmmm"));
  EXPECT_EQ(document.ShownTitle(), "Title");

  for (const int size : {12, 20}) {
    canvas.SetFont(PageFont(size));
    document.Remeasure(window);
    EXPECT_EQ(document.TotalLines(), 30);
    EXPECT_EQ(document.LineHeight(), canvas.Metrics().LineHeight());
    EXPECT_EQ(document.Width(), canvas.TextWidth("mmmmmmmm") + 2 * canvas.TextWidth("m") + 20);
  }
}

TEST_F(ReportDocumentTest, WalksThatGoOnFromEachOtherMissNothingAndRepeatNothing) {
  ReportTable grouped = Section(9);
  grouped.AddGroup("Group", 0, 0);
  document.AddSection(grouped);
  document.AddSection(Section(0));
  document.AddSection(Section(6));
  const int whole = document.MeasureLines(0, document.TotalLines());

  // Even a budget of one pixel must yield a line, or the walk would end early and the sum fall
  // short of the whole.
  for (int budget = 1; budget < whole; budget += document.LineHeight() / 2) {
    int pixels = 0;
    ReportSpan span;
    for (int line = 0; (span = document.DrawPage({line, budget})).lines > 0; line += span.lines) {
      EXPECT_EQ(document.MeasurePixels(line, budget), span.lines);
      pixels += span.pixels;
    }
    EXPECT_EQ(pixels, whole) << "in steps of " << budget;
  }
}

}  // namespace
}  // namespace varnolt

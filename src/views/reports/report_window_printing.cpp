/*
 * Splits a report into pages for a printer and draws them. Where a page starts is known only once
 * the pages before it have been measured, so counting and skipping run the same PrintPage as
 * drawing does, without the output. They meet in progress_: PrintPage sets how many lines the page
 * takes, and NextPage moves past them.
 */
#include <algorithm>
#include <utility>

#include "platform/gui/printer.h"
#include "views/prefs.h"
#include "views/reports/report_window.h"

namespace varnolt {

bool ReportWindow::Print(platform::PrintJob& job) {
  const platform::Window printer = job.GetWindow();
  if (!printer || CountPages(printer) == 0) return false;
  // Counting has run to the end of the report, so this also rewinds it. Its result needs no test:
  // when the range starts behind the last page, PrintDone ends the loop at once.
  SkipToFromPage(printer);
  for (; !PrintDone(); NextPage()) {
    if (!job.StartPage()) return false;
    PrintPage(/*draw=*/true);
  }
  return true;
}

void ReportWindow::Rewind(platform::Window printer) {
  progress_ = {.printer = printer};
  document_->ClearFinished();
}

// False for a page that its headings fill: all later ones would be the same.
bool ReportWindow::SkipPage() {
  PrintPage(/*draw=*/false);
  if (progress_.linesOnPage == 0) return false;
  NextPage();
  return true;
}

int ReportWindow::CountPages(platform::Window printer) {
  Rewind(printer);
  pageCount_ = 0;
  while (!document_->AllSectionsFinished()) {
    if (!SkipPage()) return 0;
  }
  // Page numbers start at 1 and the loop stops on the page after the last: 3 pages leave 4 here.
  pageCount_ = progress_.page - 1;
  return pageCount_;
}

bool ReportWindow::SkipToFromPage(platform::Window printer) {
  Rewind(printer);
  while (progress_.page < pages_.from) {
    if (document_->AllSectionsFinished() || !SkipPage()) return false;
  }
  return !document_->AllSectionsFinished();
}

bool ReportWindow::PrintDone() const {
  return pages_.EndsBefore(progress_.page) || progress_.page > pageCount_ ||
         document_->AllSectionsFinished();
}

void ReportWindow::NextPage() {
  progress_.firstLine += std::exchange(progress_.linesOnPage, 0);
  ++progress_.page;
}

void ReportWindow::PrintPage(bool draw) {
  platform::Canvas& canvas = platform::CanvasOf(progress_.printer);
  const platform::ToolsGuard tools(canvas);
  const platform::Rect page = margins_.AreaOn(canvas);
  const HeaderBand band(canvas);
  const int bottom = page.bottom - PageFrame::kFooterSpace * band.Height();

  // Leaves the document measured for the printer, as DrawPage needs it; the Remeasure below
  // returns it to the window's measures before the screen uses it again.
  FitToPageWidth(progress_.printer, /*restore=*/false);
  const WalkRequest request{.firstLine = progress_.firstLine,
                            .budget = bottom - page.top,
                            .draws = draw,
                            .printed = true};
  progress_.linesOnPage = document_->DrawPage(request, page.TopLeft()).lines;
  document_->Remeasure(GetWindow());

  if (draw) {
    const PageFrame frame(canvas, page.left, band.FitWidth(page.left, page.right));
    frame.DrawFooter({.page = progress_.page, .total = {pageCount_}}, bottom + band.Height());
  }
}

bool ReportWindow::FitToPageWidth(platform::Window printer, bool restore) {
  platform::Canvas& canvas = platform::CanvasOf(printer);
  const platform::Rect page = margins_.AreaOn(canvas);
  const int room = HeaderBand(canvas).FitWidth(page.left, page.right) - page.left;
  const auto fitsAt = [&](int size) {
    canvas.SetFont(PageFont(size));
    document_->Remeasure(printer);
    return document_->Width() <= room;
  };

  const int smallest = std::max(ThePrefs.minTextSize, 1);
  int size = std::max(ThePrefs.maxTextSize, 1);
  // With sizes from 12 down to 8, tries 12, 11 and so on and stops at the first that fits. The
  // canvas keeps the font tried last.
  bool fits = fitsAt(size);
  while (!fits && size > smallest) fits = fitsAt(--size);
  if (restore) document_->Remeasure(GetWindow());
  return fits;
}

}  // namespace varnolt

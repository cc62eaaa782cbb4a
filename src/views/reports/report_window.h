#pragma once

#include <optional>

#include "framework/doc_screen_win.h"
#include "views/print/page_setup.h"
#include "views/reports/report_document.h"
#include "views/reports/report_options.h"

namespace platform {
class PrintJob;
}

namespace varnolt {

// Shows one report of a model, and prints it. The report is built when the window is created and
// never again: it outlives edits, and the model itself.
class ReportWindow final : public DocScreenWin {
 public:
  // The model is needed until CreateNow has returned.
  ReportWindow(FrameTaskWin& controller, const Rect& clientRect, const Model& model,
               std::string_view title, ReportOptions options);

  std::string_view ClassName() const override { return "ReportWindow"; }
  const ReportDocument& Document() const { return *document_; }

  // ---- On the screen (report_window.cpp)

  // Logical lines above the window, and pixels to the left of it.
  int TopLine() const { return topLine_; }
  int HorizontalOffset() const { return offset_; }
  void Scroll(platform::ScrollBar bar, ScrollInfo scroll);
  // Takes up the text size of the preferences.
  void OnFontChange();

  void OnCreate() override;
  void OnFocusGained() override;
  void OnUpdate(const Rect& area) override;
  void OnSize(int width, int height) override;
  void OnChar(KeyStroke stroke) override;
  void OnVScroll(ScrollInfo scroll) override { Scroll(platform::ScrollBar::Vertical, scroll); }
  void OnHScroll(ScrollInfo scroll) override { Scroll(platform::ScrollBar::Horizontal, scroll); }
  void OnFont(const Font& font, FontPart part) override;
  void OnCommand(MenuItem item, Modifiers modifiers) override;

  // ---- On paper (report_window_printing.cpp)

  void SetPageRange(int from, int to) { pages_ = PageRange::Between(from, to); }
  // Takes all the steps below. False when no row fits a page, or the printer fails.
  bool Print(platform::PrintJob& job);

  // Of the whole report, whatever the range; 0 when no row fits a page. It starts a job.
  int CountPages(platform::Window printer);
  // False when the report ends before that page.
  bool SkipToFromPage(platform::Window printer);
  bool PrintDone() const;
  // Draws the present page, or only finds its end.
  void PrintPage(bool draw);
  void NextPage();
  // Selects on the printer the largest text size of the preferences at which the report fits the
  // page's width. False when it is too wide even at the smallest, which is then selected. Without
  // `restore`, the report stays measured for the printer.
  bool FitToPageWidth(platform::Window printer, bool restore = true);

 private:
  // How far a print job has come.
  struct Progress {
    platform::Window printer;
    int page = 1;
    int firstLine = 0;
    int linesOnPage = 0;
  };

  void SelectReportFont();
  void UpdateScrollBars();
  int VisibleLines() const { return GetClientRect().Height() / document_->LineHeight(); }
  int LastTopLine() const;
  int LastOffset() const;
  int TopLineAfter(ScrollInfo scroll);
  int OffsetAfter(ScrollInfo scroll) const;
  int TopLineOfPageAbove();
  int LastLineShownFrom(int topLine);

  void Rewind(platform::Window printer);
  bool SkipPage();

  const Model* model_;  // until the report is built
  ReportOptions options_;
  std::optional<ReportDocument> document_;
  int topLine_ = 0;
  int offset_ = 0;

  PageMargins margins_;
  PageRange pages_;
  int pageCount_ = 0;
  Progress progress_;
};

}  // namespace varnolt

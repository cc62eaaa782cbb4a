/*
 * Shows a built report on the screen and scrolls it, down by logical lines and across by pixels.
 * OnCreate builds the document once from the model; the later methods work on document_, topLine_
 * and offset_. Keys and scroll bar events alike end in Scroll, which turns an action into a
 * position, clamps it and repaints. A change of the window's size or font has to pass through
 * UpdateScrollBars, which pulls both positions back into range.
 */
#include "views/reports/report_window.h"

#include <algorithm>
#include <utility>

#include "resources/strings.h"
#include "views/app_services.h"
#include "views/prefs.h"
#include "views/reports/report_builders.h"

namespace varnolt {
namespace {

using platform::ScrollBar;

constexpr int kBlankLinesBetweenSections = 2;
constexpr int kStepsAcrossWindow = 5;

void ShowOnBar(platform::Window window, ScrollBar bar, int total, int visible, int position) {
  platform::SetScrollRange(window, bar, {0, total});
  platform::SetScrollProportion(window, bar, std::min(visible, total));
  platform::SetScrollPos(window, bar, position);
}

}  // namespace

ReportWindow::ReportWindow(FrameTaskWin& controller, const Rect& clientRect, const Model& model,
                           std::string_view title, ReportOptions options)
    : DocScreenWin(controller, clientRect, title,
                   {.hScrollBar = true, .vScrollBar = true, .maximized = ThePrefs.maximizeNewViews},
                   PictureId::ReportWindowIcon),
      model_(&model),
      options_(std::move(options)),
      margins_{ThePrefs.topMargin, ThePrefs.leftMargin} {}

void ReportWindow::OnCreate() {
  DocScreenWin::OnCreate();
  platform::ShowWaitCursor();
  // Only tree views look after these.
  for (const Command paste :
       {Command::PasteRight, Command::PasteLeft, Command::PasteUp, Command::PasteDown}) {
    MenuItem(*this, paste).Enable(false);
  }

  SelectReportFont();
  // The pointer is cleared as it is read: the model may be gone once the window exists, so nothing
  // after OnCreate may use it.
  const Model& model = *std::exchange(model_, nullptr);
  document_.emplace(ResourceText(KindText(options_.kind)), kBlankLinesBetweenSections,
                    ModelNames::Of(model), GetWindow());
  for (ReportTable& section : BuildSections({model, options_, GetWindow()})) {
    document_->AddSection(std::move(section));
  }
  if (document_->SectionCount() == 0) {
    document_->SetTitle(ResourceText(EmptyReportText(options_.kind)));
  }
  UpdateScrollBars();
}

void ReportWindow::SelectReportFont() { SetFont(PageFont(std::max(ThePrefs.maxTextSize, 1))); }

void ReportWindow::OnFontChange() {
  // Remeasure works with the font that the window has by then, so the new font goes first and the
  // scroll ranges come last.
  SelectReportFont();
  document_->Remeasure(GetWindow());
  UpdateScrollBars();
  InvalidateAll();
}

// A report has one font, which only the preferences change.
void ReportWindow::OnFont(const Font& /*font*/, FontPart /*part*/) {
  InvalidateAll();
  UpdateScrollBars();
}

void ReportWindow::OnFocusGained() { TheApp().UpdateMenus(this); }

void ReportWindow::OnCommand(MenuItem item, Modifiers modifiers) {
  platform::ShowWaitCursor();
  DocScreenWin::OnCommand(item, modifiers);
}

void ReportWindow::OnUpdate(const Rect& /*area*/) {
  EraseClient();
  document_->DrawScreen(topLine_, offset_);
}

void ReportWindow::OnSize(int /*width*/, int /*height*/) {
  // A size may arrive before OnCreate has filled document_, which UpdateScrollBars would
  // dereference; OnCreate calls it afterwards itself.
  if (document_) UpdateScrollBars();
}

void ReportWindow::OnChar(KeyStroke stroke) {
  switch (stroke.key) {
    case Key::Up: OnVScroll({ScrollAction::LineUp}); break;
    case Key::Down: OnVScroll({ScrollAction::LineDown}); break;
    case Key::PageUp: OnVScroll({ScrollAction::PageUp}); break;
    case Key::PageDown: OnVScroll({ScrollAction::PageDown}); break;
    case Key::Left: OnHScroll({ScrollAction::LineUp}); break;
    case Key::Right: OnHScroll({ScrollAction::LineDown}); break;
    // Home and End move sideways by one window width, not to the start or the end of the report.
    case Key::Home: OnHScroll({ScrollAction::PageUp}); break;
    case Key::End: OnHScroll({ScrollAction::PageDown}); break;
    default: break;
  }
}

int ReportWindow::LastTopLine() const {
  return std::max(document_->TotalLines() - VisibleLines(), 0);
}

int ReportWindow::LastOffset() const {
  return std::max(document_->Width() - GetClientRect().Width(), 0);
}

void ReportWindow::UpdateScrollBars() {
  if (topLine_ > LastTopLine() || offset_ > LastOffset()) InvalidateAll();
  topLine_ = std::min(topLine_, LastTopLine());
  offset_ = std::min(offset_, LastOffset());
  ShowOnBar(GetWindow(), ScrollBar::Vertical, document_->TotalLines(), VisibleLines(), topLine_);
  ShowOnBar(GetWindow(), ScrollBar::Horizontal, document_->Width(), GetClientRect().Width(),
            offset_);
}

void ReportWindow::Scroll(ScrollBar bar, ScrollInfo scroll) {
  const bool vertical = bar == ScrollBar::Vertical;
  int& position = vertical ? topLine_ : offset_;
  const int wanted = vertical ? std::clamp(TopLineAfter(scroll), 0, LastTopLine())
                              : std::clamp(OffsetAfter(scroll), 0, LastOffset());
  if (std::exchange(position, wanted) == wanted) return;
  platform::SetScrollPos(GetWindow(), bar, position);
  InvalidateAll();
}

// May leave the range, which Scroll clamps: in a window 500 wide, LineDown takes an offset of 50
// to 150, and LineUp gives -50, which becomes 0.
int ReportWindow::OffsetAfter(ScrollInfo scroll) const {
  const int width = GetClientRect().Width();
  switch (scroll.action) {
    case ScrollAction::LineUp: return offset_ - width / kStepsAcrossWindow;
    case ScrollAction::LineDown: return offset_ + width / kStepsAcrossWindow;
    case ScrollAction::PageUp: return offset_ - width;
    case ScrollAction::PageDown: return offset_ + width;
    case ScrollAction::Thumb: return scroll.position;
    default: return offset_;
  }
}

int ReportWindow::TopLineAfter(ScrollInfo scroll) {
  switch (scroll.action) {
    case ScrollAction::LineUp: return topLine_ - 1;
    case ScrollAction::LineDown: return topLine_ + 1;
    case ScrollAction::PageUp: return TopLineOfPageAbove();
    // The last line shown becomes the top one, so that pages overlap by a line; a single line that
    // fills the window still moves on by one.
    case ScrollAction::PageDown: return std::max(LastLineShownFrom(topLine_), topLine_ + 1);
    case ScrollAction::Thumb: return scroll.position;
    default: return topLine_;
  }
}

// Where the report ends inside the window, the empty lines below it show too.
int ReportWindow::LastLineShownFrom(int topLine) {
  const int height = GetClientRect().Height();
  const ReportSpan shown = document_->DrawPage({.firstLine = topLine, .budget = height});
  const int emptyLines = std::max(height - shown.pixels, 0) / document_->LineHeight();
  return topLine + shown.lines + emptyLines - 1;
}

// The highest page that still shows the present top line.
int ReportWindow::TopLineOfPageAbove() {
  // Starts a whole window of single-height lines above and steps down while taller lines push the
  // present top line out of view. Stopping at topLine_ - 1 makes the page move by at least one
  // line, unless the report is already at its top.
  int line = std::max(topLine_ - std::max(VisibleLines(), 1), 0);
  while (line < topLine_ - 1 && LastLineShownFrom(line) < topLine_) ++line;
  return line;
}

}  // namespace varnolt

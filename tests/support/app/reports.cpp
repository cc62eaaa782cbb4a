/*
 * Opens report windows for tests and turns their tables into text, one line per row, so that whole
 * reports can be compared.
 */
#include "support/app/reports.h"

namespace varnolt {
namespace {

template <typename Read>
std::string Across(ReportTable& section, Read read) {
  std::string line;
  for (int i = 0; i < section.ColumnCount(); ++i) line += read(*section.Column(i)).Str() + '|';
  // With cells a, empty and empty, "a|||" becomes "a". If all are empty nothing is found, and npos
  // plus 1 is 0, so the whole line goes.
  return line.erase(line.find_last_not_of('|') + 1);
}

}  // namespace

ReportWindow& OpenReport(RunningApp& program, const Model& model, const ReportOptions& options) {
  auto& report =
      NewWindow<ReportWindow>(program.app, program.app.NextWindowRect(), model, "Report", options);
  report.CreateNow();
  program.driver.Settle();
  return report;
}

ReportWindow* FrontReport() {
  // The cast gives null for another kind of window.
  return dynamic_cast<ReportWindow*>(BaseWin::FromWindow(platform::GetFrontWindow()));
}

std::string HeadingsOf(ReportTable section) {
  return Across(section, [](const ReportColumn& column) { return column.Heading(); });
}

std::vector<std::string> RowsOf(ReportTable section) {
  std::vector<std::string> rows;
  section.SeekAllRows(0);
  // The first column alone decides the end, so each round must read one cell from every column to
  // keep them in step.
  while (!section.Column(0)->AtEnd()) {
    rows.push_back(Across(section, [](ReportColumn& column) { return column.ReadNext(); }));
  }
  return rows;
}

}  // namespace varnolt

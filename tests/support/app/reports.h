#pragma once

#include <string>
#include <vector>

#include "support/app/running_app.h"
#include "views/reports/report_window.h"

// Opening reports and reading them.
namespace varnolt {

// In a window of its own, without the dialog.
ReportWindow& OpenReport(RunningApp& program, const Model& model,
                         const ReportOptions& options = {});
// Null unless a report is in front.
ReportWindow* FrontReport();

// Cells are joined by "|", and empty ones at the end of a row are left out.
std::string HeadingsOf(ReportTable section);
std::vector<std::string> RowsOf(ReportTable section);

}  // namespace varnolt

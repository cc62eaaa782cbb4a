#pragma once

#include <vector>

#include "model/model.h"
#include "views/reports/report_options.h"
#include "views/reports/report_table.h"

// Each builder copies what one section shows out of the model. A section without rows still has
// its headings.
namespace varnolt {

struct ReportSource {
  const Model& model;
  const ReportOptions& options;
  platform::Window window;  // whose present font decides where texts are cut
};

enum class AttributeLayout { Listing, CrossReference };
enum class SubstitutionScope { Local, External };

// The sections of the options' kind, in their order.
std::vector<ReportTable> BuildSections(const ReportSource& source);

ReportTable BuildElementCrossReference(const ReportSource& source);
ReportTable BuildTerminalReport(const ReportSource& source);

ReportTable BuildAttributeReport(const ReportSource& source, AttributeLayout layout);
ReportTable BuildElementAttributeReport(const ReportSource& source);

ReportTable BuildDataTypeReport(const ReportSource& source);
ReportTable BuildInsertionReport(const ReportSource& source);
ReportTable BuildSubstitutionReport(const ReportSource& source, SubstitutionScope scope);

}  // namespace varnolt

/*
 * Picks the section builders for the kind of report in the options and returns their tables in
 * display order.
 */
#include "views/reports/report_builders.h"

namespace varnolt {

// Supplemental is the kind with several sections, four in a fixed order; the other kinds give one.
// A value outside the enumerators gives an empty list.
std::vector<ReportTable> BuildSections(const ReportSource& source) {
  std::vector<ReportTable> sections;
  switch (source.options.kind) {
    case ReportKind::Definitions: sections.push_back(BuildElementCrossReference(source)); break;
    case ReportKind::Attributes:
      sections.push_back(BuildAttributeReport(source, AttributeLayout::CrossReference));
      break;
    case ReportKind::ElementAttributes:
      sections.push_back(BuildElementAttributeReport(source));
      break;
    case ReportKind::Supplemental:
      sections.push_back(BuildDataTypeReport(source));
      sections.push_back(BuildInsertionReport(source));
      sections.push_back(BuildSubstitutionReport(source, SubstitutionScope::Local));
      sections.push_back(BuildSubstitutionReport(source, SubstitutionScope::External));
      break;
    case ReportKind::Terminals: sections.push_back(BuildTerminalReport(source)); break;
  }
  return sections;
}

}  // namespace varnolt

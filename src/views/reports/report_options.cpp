/*
 * Maps report kinds to their texts and decides whether a name falls outside the chosen range.
 */
#include "views/reports/report_options.h"

namespace varnolt {

StringId KindText(ReportKind kind) {
  switch (kind) {
    case ReportKind::Attributes: return StringId::AttributesReport;
    case ReportKind::ElementAttributes: return StringId::ElementAttributesReport;
    case ReportKind::Supplemental: return StringId::SupplementalReport;
    case ReportKind::Terminals: return StringId::TerminalsReport;
    default: return StringId::DefinitionsReport;
  }
}

StringId EmptyReportText(ReportKind kind) {
  switch (kind) {
    case ReportKind::Attributes:
    case ReportKind::ElementAttributes: return StringId::NoAttributes;
    case ReportKind::Supplemental: return StringId::NoSupplementalObjects;
    case ReportKind::Terminals: return StringId::NoTerminals;
    default: return StringId::NoDefinitions;
  }
}

bool ReportOptions::IsOutsideRange(std::string_view name, std::string_view title) const {
  // The range applies to the title when sorting by title. With bounds "b" and "d", the key "D" is
  // inside and "da" is outside. If from sorts after to, every key is outside, unless rangeAll is
  // set.
  const std::string_view key = SortKey(name, title);
  return !rangeAll && (CompareText(key, from, /*caseSensitive=*/false) < 0 ||
                       CompareText(key, to, /*caseSensitive=*/false) > 0);
}

}  // namespace varnolt

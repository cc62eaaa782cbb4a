#pragma once

#include <string_view>

#include "model/foundation/string.h"

namespace varnolt {

enum class ReportKind {
  Definitions = 2070,
  Attributes = 2075,
  ElementAttributes = 2080,
  Supplemental = 2085,
  Terminals = 2086,
};

// What the kind is called, and what a report of it says when it has no section.
StringId KindText(ReportKind kind);
StringId EmptyReportText(ReportKind kind);

// Which report to build, in which order, and of which names.
struct ReportOptions {
  std::string_view SortKey(std::string_view name, std::string_view title) const {
    return sortByName ? name : title;
  }
  // The range holds for the sort key. Both bounds are in it, and case does not count.
  bool IsOutsideRange(std::string_view name, std::string_view title) const;

  ReportKind kind = ReportKind::Definitions;
  bool sortByName = true;  // or by title
  bool rangeAll = true;
  String from;
  String to;
};

}  // namespace varnolt

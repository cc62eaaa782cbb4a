#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/strings.h"
#include "views/reports/report_builders.h"

// What the section builders share.
namespace varnolt {

// How a report calls a definition or a declaration.
struct ReportNames {
  ReportNames(const ElementNode* definition)
      : name(WithoutGroupPrefix(definition->Name())), title(definition->Title()) {}
  template <std::derived_from<Declaration> Kind>
  ReportNames(const Kind* declaration) : name(declaration->Name()), title(declaration->Title()) {}

  std::string_view name;
  std::string_view title;
};

// By name or by title, without case; equal keys keep their order. `subject` gives the definition
// or the declaration that an entry goes by.
template <typename Entries, typename Subject = std::identity>
auto Sorted(const ReportOptions& options, const Entries& entries, Subject subject = {}) {
  std::vector sorted(entries.begin(), entries.end());
  const auto key = [&](const auto& entry) {
    const ReportNames names = std::invoke(subject, entry);
    return options.SortKey(names.name, names.title);
  };
  std::ranges::stable_sort(sorted, [&](const auto& a, const auto& b) {
    return CompareText(key(a), key(b), /*caseSensitive=*/false) < 0;
  });
  return sorted;
}

// The same, without the entries outside the range.
template <typename Entries, typename Subject = std::identity>
auto SortedInRange(const ReportOptions& options, const Entries& entries, Subject subject = {}) {
  auto sorted = Sorted(options, entries, subject);
  std::erase_if(sorted, [&](const auto& entry) {
    const ReportNames names = std::invoke(subject, entry);
    return options.IsOutsideRange(names.name, names.title);
  });
  return sorted;
}

// Those of the user's own attribute list, if it has one.
std::vector<Attribute*> SortedAttributes(const ReportOptions& options, const AttListUser& user);

struct ColumnTexts {
  StringId heading = StringId::None;
  StringId width = StringId::None;
};

// Stands for two columns: the name and the title, with the sort key first.
inline constexpr ColumnTexts kNameAndTitle;

// Fills a section from left to right. A row group is all that is written between two calls of
// Align; its texts may take several rows.
//
//   writer.Put(entity).Put(entity->SystemId()).Align();
class SectionWriter {
 public:
  SectionWriter(const ReportSource& source, String title, const std::vector<ColumnTexts>& columns);
  // A title that goes on with "Name" or "Title".
  static String TitleBy(StringId start, const ReportOptions& options);

  void AddGroup(StringId label, int first, int last);

  SectionWriter& From(int column);
  SectionWriter& Put(std::string_view text);
  SectionWriter& Put(StringId text) { return Put(ResourceText(text)); }
  // Into two columns.
  SectionWriter& Put(ReportNames names);
  // Sets the mode of the column that is written next.
  SectionWriter& AlwaysWrap(bool on);
  // Goes on in the first column, below the longest one.
  void Align();

  ReportTable Finish() { return std::move(table_); }

 private:
  bool sortByName_;
  ReportTable table_;
  int column_ = 0;
};

}  // namespace varnolt

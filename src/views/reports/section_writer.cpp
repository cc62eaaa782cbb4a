/*
 * Fills the table of a report section, one row group after another. The constructor spells out
 * each pair of name and title in the order of the sort option, and Put writes a ReportNames in
 * that same order, so cells stay under their headings. Between the calls, column_ holds where the
 * next text goes.
 */
#include "views/reports/section_writer.h"

namespace varnolt {
namespace {

constexpr ColumnTexts kName{StringId::NameHeading, StringId::NameWidth};
constexpr ColumnTexts kTitle{StringId::TitleHeading, StringId::TitleWidth};

// A pair becomes two columns, so callers that number columns have to count it twice: a pair and
// three more make columns 0 to 4.
std::vector<ColumnTexts> WithPairsSpelledOut(const std::vector<ColumnTexts>& columns, bool byName) {
  std::vector<ColumnTexts> all;
  for (const ColumnTexts& column : columns) {
    if (column.heading == kNameAndTitle.heading) {
      all.insert(all.end(), {byName ? kName : kTitle, byName ? kTitle : kName});
    } else {
      all.push_back(column);
    }
  }
  return all;
}

ReportTable EmptyTable(platform::Window window, String title,
                       const std::vector<ColumnTexts>& columns) {
  const String gap = LoadResourceString(StringId::ColumnGap);
  ReportTable table(window, std::move(title), static_cast<int>(columns.size()), gap);
  for (int index = 0; const ColumnTexts& texts : columns) {
    table.Column(index++)->SetTexts(ResourceText(texts.heading), ResourceText(texts.width), gap);
  }
  return table;
}

}  // namespace

std::vector<Attribute*> SortedAttributes(const ReportOptions& options, const AttListUser& user) {
  if (!user.AttList()) return {};
  return Sorted(options, user.AttList()->Attributes());
}

// sortByName_ is declared before table_ and thus initialized first, which the call of EmptyTable
// relies on.
SectionWriter::SectionWriter(const ReportSource& source, String title,
                             const std::vector<ColumnTexts>& columns)
    : sortByName_(source.options.sortByName),
      table_(
          EmptyTable(source.window, std::move(title), WithPairsSpelledOut(columns, sortByName_))) {}

String SectionWriter::TitleBy(StringId start, const ReportOptions& options) {
  return LoadResourceString(start) + ResourceText((options.sortByName ? kName : kTitle).heading);
}

void SectionWriter::AddGroup(StringId label, int first, int last) {
  table_.AddGroup(ResourceText(label), first, last);
}

SectionWriter& SectionWriter::From(int column) {
  column_ = column;
  return *this;
}

SectionWriter& SectionWriter::Put(std::string_view text) {
  table_.Column(column_++)->AddText(text);
  return *this;
}

SectionWriter& SectionWriter::Put(ReportNames names) {
  return sortByName_ ? Put(names.name).Put(names.title) : Put(names.title).Put(names.name);
}

SectionWriter& SectionWriter::AlwaysWrap(bool on) {
  table_.Column(column_)->SetAlwaysWrap(on);
  return *this;
}

void SectionWriter::Align() {
  // Columns may have run to different lengths: with a name of 1 row and a list of 5, all go on
  // below the fifth.
  table_.SeekAllRows(table_.MaxCurrentRow());
  column_ = 0;
}

}  // namespace varnolt

/*
 * Asks for a report's kind, sort order and range of names, starting from the last accepted answer.
 * The values are bound to the controls in Init, and FieldChanged rewrites the labels that depend
 * on them. Only End with Ok writes to the caller's options, and then remembers them in
 * LastReportOptions for the next time.
 */
#include "dialogs/report/report_dlg.h"

#include <algorithm>
#include <array>

#include "model/foundation/format.h"
#include "resources/dialogs/report.h"

namespace varnolt {
namespace {

using namespace report_item;

constexpr std::size_t kMaxBoundLength = 100;

struct KindRow {
  ReportKind kind;
  StringId text;
};

// The order here is the order of the list, and kind_ holds an index into it. A new kind needs a
// row, and the size must grow with it.
constexpr std::array<KindRow, 5> kKindRows = {{
    {ReportKind::Definitions, StringId::DefinitionsReport},
    {ReportKind::Attributes, StringId::AttributesWord},
    {ReportKind::ElementAttributes, StringId::ElementAttributesReport},
    {ReportKind::Supplemental, StringId::SupplementalReport},
    {ReportKind::Terminals, StringId::TerminalsReport},
}};

int RowOf(ReportKind kind) {
  // A kind without a row would give 5, one past the last valid index.
  return static_cast<int>(std::ranges::find(kKindRows, kind, &KindRow::kind) - kKindRows.begin());
}

// The first stands in while no row is selected.
const KindRow& KindAt(int row) {
  return kKindRows[row >= 0 && row < std::ssize(kKindRows) ? row : 0];
}

}  // namespace

ReportDlg::ReportDlg(ReportOptions& answer)
    : DataDlgWin(DialogId::Report),
      answer_(answer),
      kind_(Values(), 0, kKindRows.size() - 1, RowOf(LastReportOptions.kind)),
      sort_(Values(), kByName, kByTitle, LastReportOptions.sortByName ? kByName : kByTitle),
      range_(Values(), kAll, kRange, LastReportOptions.rangeAll ? kAll : kRange),
      from_(Values(), kMaxBoundLength, LastReportOptions.from),
      to_(Values(), kMaxBoundLength, LastReportOptions.to) {}

void ReportDlg::Init() {
  // Filled in table order, so that a list index can be used with KindAt directly.
  for (const KindRow& row : kKindRows) Item(kKinds).ListAppend(ResourceText(row.text));
  Bind<ListIndexBinding>(kind_, kKinds);
  for (const int id : {kByName, kByTitle}) Bind<ButtonBinding>(sort_, id, id);
  for (const int id : {kAll, kRange}) Bind<ButtonBinding>(range_, id, id);
  Bind<TextBinding>(from_, kFrom);
  Bind<TextBinding>(to_, kTo);
  // The labels are built from sort_ and kind_, which already hold the starting choices.
  LabelRangeFields();
  LabelRangeGroup();
}

void ReportDlg::LabelRangeFields() {
  const StringId key = sort_.Value() == kByName ? StringId::NameWord : StringId::TitleWord;
  const auto label = [key](StringId end) {
    return Format("%s %s:", ResourceText(end), ResourceText(key));
  };
  Item(kFromLabel).SetTitle(label(StringId::RangeFrom));
  Item(kToLabel).SetTitle(label(StringId::RangeTo));
}

void ReportDlg::LabelRangeGroup() {
  Item(kRangeGroup)
      .SetTitle(Format("%s %s", ResourceText(KindAt(kind_.Value()).text),
                       ResourceText(StringId::ToReport)));
}

void ReportDlg::OnControl(int id, const ControlInfo& info) {
  // Editing a bound implies that a range is wanted, so the range button is marked. Merely moving
  // the focus through the fields must not do that.
  if ((id == kFrom || id == kTo) && !info.focusChanged) range_.Set(kRange);
  DataDlgWin::OnControl(id, info);
}

void ReportDlg::FieldChanged(int id) {
  if (id == kByName || id == kByTitle) LabelRangeFields();
  if (id == kKinds) LabelRangeGroup();
}

// Accepts the dialog with the current choices, whichever item was clicked.
void ReportDlg::DoubleClick(int /*id*/) { EndDialog(EndCode::Ok); }

void ReportDlg::End(EndCode code) {
  if (code != EndCode::Ok) return;
  answer_.kind = KindAt(kind_.Value()).kind;
  answer_.sortByName = sort_.Value() == kByName;
  answer_.rangeAll = range_.Value() == kAll;
  // For a report on all names, answer_ keeps the bounds the caller passed in, and these are also
  // what LastReportOptions takes over below.
  if (!answer_.rangeAll) {
    answer_.from = from_.Text();
    answer_.to = to_.Text();
  }
  LastReportOptions = answer_;
}

}  // namespace varnolt

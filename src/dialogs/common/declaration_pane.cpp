/*
 * Keeps two lists and a scroll bar on one shared selection, to which each is bound. Changes to the
 * rows end in SetCount, which fits the selection's range to the new count and notifies the
 * bindings.
 */
#include "dialogs/common/declaration_pane.h"

namespace varnolt {
namespace {

constexpr int kScrollPages = 16;

}  // namespace

NameTitlePane::NameTitlePane(DataDlgWin& dialog, ControlId names, ControlId titles, ControlId bar,
                             SpareRow spare)
    : spare_(spare),
      selection_(dialog.Values(), FirstRow(), FirstRow(), FirstRow()),
      leveller_(selection_, titles, dialog.Item(names)),
      names_(selection_, names),
      titles_(selection_, titles),
      bar_(selection_, bar, kScrollPages,
           spare == SpareRow::BeforeFirst ? ScrollBinding::Minimum::NoRow
                                          : ScrollBinding::Minimum::Row) {}

bool NameTitlePane::HasControl(int id) const {
  return id == names_.Id() || id == titles_.Id() || id == bar_.Id();
}

void NameTitlePane::Clear() {
  for (ListIndexBinding* list : {&names_, &titles_}) {
    list->ListClear();
    // The spare row must be there before SetCount(0), which makes index 0 its place.
    if (spare_ == SpareRow::AfterLast) list->ListAppend({});
  }
  SetCount(0);
}

void NameTitlePane::Insert(int row, std::string_view name, std::string_view title) {
  names_.ListAdd(row, name);
  titles_.ListAdd(row, title);
  SetCount(count_ + 1);
}

void NameTitlePane::Remove(int row) {
  names_.ListDelete(row);
  titles_.ListDelete(row);
  SetCount(count_ - 1);
}

int NameTitlePane::SortedRow(std::string_view name) const {
  return SortedListRow(names_, name, count_);
}

void NameTitlePane::SetCount(int count) {
  count_ = count;
  // With three entries the last index is 2, or 3 if an empty row follows them. count_ itself
  // leaves that row out.
  selection_.SetRange(FirstRow(), spare_ == SpareRow::AfterLast ? count : count - 1);
  selection_.NotifyAll();  // another row may stand at the same index now
}

void NameTitlePane::Leveller::Load() {
  // The window is that of the titles, which take over the top row of the names.
  platform::ListSetTop(GetWindow(), platform::ListTop(names_.GetWindow()));
}

}  // namespace varnolt

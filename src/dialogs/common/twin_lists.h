#pragma once

#include <string_view>

#include "framework/dlg_win.h"

namespace varnolt {

// Two lists side by side that one scroll bar scrolls together. See SideBySideLists for the
// template.
class TwinLists {
 public:
  TwinLists(const DlgWin& dialog, ControlId left, ControlId right, ControlId bar, int visibleRows);

  Control& Left() { return left_; }
  Control& Right() { return right_; }
  int RowCount() const;

  // Empties both lists and sets the scroll bar up: every filling starts here.
  void Clear();
  // Adds a row at its place in the left list's order, which ignores case, after those that equal
  // it.
  void InsertSorted(std::string_view left, std::string_view right);
  // Grays the bar while all rows show. Call it after adding to Left or Right.
  void UpdateBar();
  void SelectRow(int row);

  // Scrolls for the bar's events, and for a list's selects the same row in the other.
  void OnControl(int id, const ControlInfo& info);
  // Moving the lists leaves no row selected.
  void Scroll(ScrollInfo scroll);
  // Brings the other list and the bar level with one that may have scrolled by itself.
  void Follow(const Control& list);

 private:
  int LastTop() const;
  int TopAfter(ScrollInfo scroll) const;
  void ShowFrom(int top);

  Control left_;
  Control right_;
  Control bar_;
  int visibleRows_;
  int top_ = 0;
};

}  // namespace varnolt

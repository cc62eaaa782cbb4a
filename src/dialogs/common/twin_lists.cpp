/*
 * Scrolls two lists together by giving both the same top row, which top_ records. Bar events go
 * through TopAfter and a clamp, while a list that was used passes its own top row to Follow. Both
 * paths end in ShowFrom, which sets the lists and the bar.
 */
#include "dialogs/common/twin_lists.h"

#include <algorithm>

namespace varnolt {
namespace {

constexpr int kBarRange = 100;
constexpr int kRowsPerLine = 2;

}  // namespace

TwinLists::TwinLists(const DlgWin& dialog, ControlId left, ControlId right, ControlId bar,
                     int visibleRows)
    : left_(dialog, left), right_(dialog, right), bar_(dialog, bar), visibleRows_(visibleRows) {}

// The counts differ while a caller is filling one list after the other.
int TwinLists::RowCount() const { return std::max(left_.ListCount(), right_.ListCount()); }

void TwinLists::Clear() {
  left_.ListClear();
  right_.ListClear();
  bar_.SetScrollRange(0, kBarRange);
  UpdateBar();
  ShowFrom(0);
}

void TwinLists::InsertSorted(std::string_view left, std::string_view right) {
  // The left list decides the place, and the right text goes in at the same index to keep the pair
  // on one row.
  right_.ListAdd(InsertSortedListItem(left_, left), right);
  UpdateBar();
}

void TwinLists::UpdateBar() { bar_.Enable(LastTop() > 0); }

void TwinLists::SelectRow(int row) {
  left_.ListSetSel(row);
  right_.ListSetSel(row);
  Follow(left_);
}

void TwinLists::OnControl(int id, const ControlInfo& info) {
  if (id == bar_.Id()) {
    Scroll(info.scroll);
  } else if (id == left_.Id() || id == right_.Id()) {
    const Control& used = id == left_.Id() ? left_ : right_;
    Control& other = id == left_.Id() ? right_ : left_;
    other.ListSetSelAll(false);
    other.ListSetSel(used.ListGetSelIndex());
    Follow(used);
  }
}

void TwinLists::Scroll(ScrollInfo scroll) {
  // The lists stay put while the thumb is being dragged.
  if (scroll.action == ScrollAction::ThumbTrack) return;
  const int top = std::clamp(TopAfter(scroll), 0, LastTop());
  if (top != top_) {
    left_.ListSetSelAll(false);
    right_.ListSetSelAll(false);
  }
  ShowFrom(top);
}

void TwinLists::Follow(const Control& list) {
  ShowFrom(std::min(platform::ListTop(list.GetWindow()), LastTop()));
}

int TwinLists::LastTop() const { return std::max(RowCount() - visibleRows_, 0); }

// May return a row out of range, such as -1 for a line up from row 1; Scroll clamps it. With 28
// rows, 8 of them visible, LastTop is 20: a page down from 0 gives 7, keeping one row in view, and
// a thumb at 50 gives 10.
int TwinLists::TopAfter(ScrollInfo scroll) const {
  const int page = visibleRows_ - 1;
  switch (scroll.action) {
    case ScrollAction::LineUp: return top_ - kRowsPerLine;
    case ScrollAction::LineDown: return top_ + kRowsPerLine;
    case ScrollAction::PageUp: return top_ - page;
    case ScrollAction::PageDown: return top_ + page;
    case ScrollAction::Thumb: return scroll.position * LastTop() / kBarRange;
    default: return top_;
  }
}

void TwinLists::ShowFrom(int top) {
  top_ = top;
  platform::ListSetTop(left_.GetWindow(), top);
  platform::ListSetTop(right_.GetWindow(), top);
  // When the rows all fit, LastTop is 0 and must not be divided by.
  bar_.SetScrollPos(LastTop() > 0 ? top * kBarRange / LastTop() : 0);
}

}  // namespace varnolt

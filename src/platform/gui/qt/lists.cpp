/*
 * Puts list boxes, drop-downs and editable drop-downs behind one row interface, ListPeer, and
 * offers it as free functions that take a window handle. Those functions check the handle and the
 * row number, so the peers index their widgets without checks of their own. The widgets report
 * what the user does, and much of the code here holds back selections that Qt would make by
 * itself.
 */
#include <algorithm>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "platform/gui/qt/control_peer.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/look.h"
#include "platform/gui/qt/scroller.h"

namespace platform {
namespace {

constexpr int kRowHeight = 19;
constexpr int kRowPadding = 10;

using Report = std::function<void(ControlInfo)>;

// Rows of one height, so that lists side by side stay level.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // The width of 1 keeps long texts from widening the rows.
    return {1, kRowHeight};
  }
  QString displayText(const QVariant& value, const QLocale&) const override {
    // Line breaks become blanks in the display alone; the stored text that ListText returns keeps
    // them.
    return value.toString().replace('\n', ' ').replace('\r', ' ');
  }
};

class ListBox : public QListWidget {
 public:
  // Five rows in a frame of width 1 ask for 5 * 19 + 2 = 97 pixels in height.
  ListBox(const DialogItem& item, Window parent, Report report, QWidget* holder)
      : QListWidget(holder),
        report_(std::move(report)),
        parent_(parent),
        scrollBar_(item.scrollBar),
        hint_(CharsWidth(item.chars) + kRowPadding, item.rows * kRowHeight + 2 * frameWidth()) {
    setItemDelegate(new RowDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(item.multiple ? ExtendedSelection : SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a separate scroll bar control the list shows its own bar and needs room for it. With
    // one, its own bar is hidden and wheelEvent drives the control instead.
    if (scrollBar_ == kNoId) {
      hint_.rwidth() += kScrollBarExtent;
    } else {
      setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
  }

  QSize sizeHint() const override { return hint_; }
  QSize minimumSizeHint() const override { return hint_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // A press on the empty space below the rows is swallowed, since Qt would clear the selection.
    // pressed_ carries that decision to the move and release that follow.
    pressed_ = indexAt(event->pos()).isValid();
    if (pressed_) QListWidget::mousePressEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    // Dragging in from empty space must not select rows; plain hovering still goes through.
    if (pressed_ || !event->buttons()) QListWidget::mouseMoveEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    // Reports once for each press that landed on a row, even if the selection is unchanged, and
    // after Qt has updated it.
    if (!std::exchange(pressed_, false)) return;
    QListWidget::mouseReleaseEvent(event);
    report_({});
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QListWidgetItem* row = itemAt(event->pos());
    // A double click on no row, or on one that the first click deselected, counts as an ordinary
    // press. Otherwise pressed_ stays false, so the release that follows adds no second report.
    if (!row || !row->isSelected()) return mousePressEvent(event);
    report_({.doubleClick = true});
  }

  void keyPressEvent(QKeyEvent* event) override {
    const QItemSelection before = selectionModel()->selection();
    const bool steps = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    // With nothing selected, an arrow key selects the current row instead of stepping past it.
    // Without a current row, currentRow() is -1 and row 0 is taken.
    if (steps && before.isEmpty() && count() > 0) {
      setCurrentRow(std::max(0, currentRow()), QItemSelectionModel::ClearAndSelect);
    } else {
      QListWidget::keyPressEvent(event);
    }
    // Down on the last row changes nothing and so reports nothing.
    if (selectionModel()->selection() != before) report_({});
  }

  void wheelEvent(QWheelEvent* event) override {
    // The control is looked up by its id at each turn of the wheel; if there is none, the list
    // scrolls itself.
    const Peer* bar = FindPeer(GetControl(parent_, scrollBar_));
    Scroller* scroller = bar ? bar->GetScroller(ScrollBar::Control) : nullptr;
    if (!scroller) return QListWidget::wheelEvent(event);
    scroller->ReportLines(wheel_.Lines(event->angleDelta().y(), 1));
  }

 private:
  Report report_;
  Window parent_;
  Id scrollBar_;
  QSize hint_;
  WheelCounter wheel_;
  bool pressed_ = false;
};

// Callers have checked the row numbers.
class ListPeer : public ControlPeer {
 public:
  virtual int Count() const = 0;
  virtual QString RowText(int row) const = 0;
  virtual void Insert(int row, const QString& text) = 0;
  virtual void Remove(int row) = 0;
  virtual void Clear() = 0;
  virtual void Select(int row, bool select) = 0;
  virtual void SelectAll(bool select) = 0;
  virtual std::vector<int> Selection() const = 0;
  // DropDownPeer keeps this and the default Top, so setting the top row does nothing there and
  // reading it gives 0.
  virtual void SetTop(int /*row*/) {}
  virtual int Top() const { return 0; }

 protected:
  using ControlPeer::ControlPeer;
};

class BoxPeer : public ListPeer {
 public:
  BoxPeer(const DialogItem& item, Window parent, QWidget* holder)
      : ListPeer(item, parent), box_(new ListBox(item, parent, Reporter(), holder)) {
    SetWidget(box_);
  }

  int Count() const override { return box_->count(); }
  QString RowText(int row) const override { return box_->item(row)->text(); }
  void Insert(int row, const QString& text) override { box_->insertItem(row, text); }
  void Clear() override { box_->clear(); }

  void Remove(int row) override {
    // Qt would select the current row's neighbour.
    if (row == box_->currentRow()) box_->selectionModel()->clearCurrentIndex();
    // takeItem hands the item over to the caller, who must delete it.
    delete box_->takeItem(row);
  }

  void Select(int row, bool select) override {
    if (!select) return box_->item(row)->setSelected(false);
    const bool single = box_->selectionMode() == QListWidget::SingleSelection;
    // Single selection replaces the old row; in a multiple list the row joins those already
    // selected.
    box_->setCurrentRow(row,
                        single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
    box_->scrollToItem(box_->item(row));
  }

  void SelectAll(bool select) override { select ? box_->selectAll() : box_->clearSelection(); }

  std::vector<int> Selection() const override {
    std::vector<int> rows;
    for (const QModelIndex& index : box_->selectionModel()->selectedIndexes()) {
      rows.push_back(index.row());
    }
    // Qt lists the indexes in no promised order. ListIsSelected searches this result by halves and
    // ListFirstSelected takes its first entry, so both need it ascending.
    std::ranges::sort(rows);
    return rows;
  }

  void SetTop(int row) override { box_->scrollToItem(box_->item(row), QListWidget::PositionAtTop); }
  // Looks up the row just inside the top left corner. An empty list gives an invalid index with
  // row -1, which becomes 0.
  int Top() const override { return std::max(0, box_->indexAt({1, 1}).row()); }

 private:
  ListBox* box_;
};

class DropDownPeer : public ListPeer {
 public:
  DropDownPeer(const DialogItem& item, Window parent, QWidget* holder)
      : ListPeer(item, parent), box_(new QComboBox(holder)) {
    SetWidget(box_);
    box_->setItemDelegate(new RowDelegate(box_));
    // Keeps the width from following the longest row; the template's character count sets it
    // below.
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box_->setMinimumWidth(CharsWidth(item.chars) + kRowPadding + kScrollBarExtent);
    const auto report = [report = Reporter()] { report({}); };
    // activated fires when the user picks a row, not when Select changes the index, so the
    // program's own choices are not reported.
    QObject::connect(box_, &QComboBox::activated, report);
    if (item.type != WindowType::ListEdit) return;
    box_->setEditable(true);
    // Enter must not add the typed text as a new row, and without a completer typing is not filled
    // in from the rows.
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setCompleter(nullptr);
    QObject::connect(box_->lineEdit(), &QLineEdit::textEdited, report);
  }

  std::string Title() const override { return FromQt(box_->currentText()); }
  // In an editable box this sets the text. Otherwise it selects the row with that text, and does
  // nothing if there is none.
  void SetTitle(std::string_view title) override { box_->setCurrentText(ToQt(title)); }

  int Count() const override { return box_->count(); }
  QString RowText(int row) const override { return box_->itemText(row); }
  void Clear() override { box_->clear(); }

  // Qt would select the first row that comes, and the neighbour of one that goes.
  void Insert(int row, const QString& text) override {
    // With no row selected, an editable box may hold typed text. Both are noted before the
    // insertion, because resetting the index clears the text, which is then put back. If a row was
    // selected, Qt keeps that row current by itself.
    const bool none = box_->currentIndex() == kNoRow;
    const QString typed = box_->currentText();
    box_->insertItem(row, text);
    if (!none) return;
    box_->setCurrentIndex(kNoRow);
    box_->setEditText(typed);
  }

  void Remove(int row) override {
    // Select ignores this unless the row is the current one, so removing another row keeps the
    // selection.
    Select(row, false);
    box_->removeItem(row);
  }

  void Select(int row, bool select) override {
    if (select || row == box_->currentIndex()) box_->setCurrentIndex(select ? row : kNoRow);
  }

  void SelectAll(bool select) override {
    // At most one row can be selected here, so a call to select all is ignored.
    if (!select) box_->setCurrentIndex(kNoRow);
  }

  std::vector<int> Selection() const override {
    if (box_->currentIndex() == kNoRow) return {};
    return {box_->currentIndex()};
  }

 private:
  QComboBox* box_;
};

// Null unless the list has that row.
ListPeer* ListWithRow(Window list, int row) {
  auto* peer = FindPeerOf<ListPeer>(list);
  return peer && row >= 0 && row < peer->Count() ? peer : nullptr;
}

}  // namespace

ControlPeer& MakeList(const DialogItem& item, Window parent, QWidget* holder) {
  if (item.type == WindowType::ListBox) return Peer::Open<BoxPeer>(item, parent, holder);
  return Peer::Open<DropDownPeer>(item, parent, holder);
}

void ListAdd(Window list, int index, std::string_view text) {
  auto* peer = FindPeerOf<ListPeer>(list);
  // An index that is not an existing row appends. With three rows, 1 inserts before the second
  // row, while 3 and -1 both add at the end.
  if (peer) peer->Insert(ListWithRow(list, index) ? index : peer->Count(), ToQt(text));
}

void ListDelete(Window list, int index) {
  if (ListPeer* peer = ListWithRow(list, index)) peer->Remove(index);
}

void ListClear(Window list) {
  if (auto* peer = FindPeerOf<ListPeer>(list)) peer->Clear();
}

int ListCount(Window list) {
  const auto* peer = FindPeerOf<ListPeer>(list);
  return peer ? peer->Count() : 0;
}

std::string ListText(Window list, int index) {
  const ListPeer* peer = ListWithRow(list, index);
  return peer ? FromQt(peer->RowText(index)) : std::string();
}

std::vector<std::string> ListTexts(Window list) {
  std::vector<std::string> texts(ListCount(list));
  // The row number advances with the texts. An unknown list has a count of 0 and gives an empty
  // vector.
  for (int row = 0; std::string & text : texts) text = ListText(list, row++);
  return texts;
}

void ListSelect(Window list, int index, bool select) {
  // Checked first, since it stands for the whole list and is not a row to look up.
  if (index == kAllRows) {
    if (auto* peer = FindPeerOf<ListPeer>(list)) peer->SelectAll(select);
  } else if (ListPeer* peer = ListWithRow(list, index)) {
    peer->Select(index, select);
  }
}

std::vector<int> ListSelection(Window list) {
  const auto* peer = FindPeerOf<ListPeer>(list);
  return peer ? peer->Selection() : std::vector<int>();
}

bool ListIsSelected(Window list, int index) {
  return std::ranges::binary_search(ListSelection(list), index);
}

int ListFirstSelected(Window list) {
  const std::vector<int> rows = ListSelection(list);
  return rows.empty() ? kNoRow : rows.front();
}

void ListSetTop(Window list, int index) {
  if (ListPeer* peer = ListWithRow(list, index)) peer->SetTop(index);
}

int ListTop(Window list) {
  const auto* peer = FindPeerOf<ListPeer>(list);
  return peer ? peer->Top() : 0;
}

void ListSuspend(Window list) {
  // Stops painting while rows still change. Calls do not nest: a single ListResume ends several
  // suspensions and brings the repaint.
  if (const auto* peer = FindPeerOf<ListPeer>(list)) peer->Widget()->setUpdatesEnabled(false);
}

void ListResume(Window list) {
  if (const auto* peer = FindPeerOf<ListPeer>(list)) peer->Widget()->setUpdatesEnabled(true);
}

}  // namespace platform

/*
 * Turns the item tree of a dialog template into Qt widgets and layouts. BuildDialog chooses
 * between fixed places and nested layouts. For the latter, Make sends an item to the maker of its
 * arrangement, and the makers of boxes, grids and forms call Make again for what they hold. A
 * group box is a control that starts a new column inside itself. The builder carries labels that
 * wait for a partner, the focused control and the current line spacing along the way, so items
 * must be made in template order. At the end the layout is forced, so that sizes are real before
 * the dialog shows.
 */
#include "platform/gui/qt/dialog_builder.h"

#include <algorithm>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

#include "platform/gui/qt/control_peer.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

constexpr int kDialogMargin = 14;
constexpr int kGroupMargin = 10;
constexpr int kSpacing = 10;
constexpr int kLineSpacing = 6;  // between the lines of a group, a form or a grid
constexpr int kTightSpacing = 3;
constexpr int kGap = 6;
// An edit field narrower than this is for a number, and stays narrow.
constexpr int kStretchingEditChars = 12;

// A unit is a quarter of the base width across and an eighth of the base height down. The division
// comes first and drops the remainder: a base width of 10 would make a unit 2 pixels wide.
QRect ToPixels(const Rect& units) {
  constexpr int kX = kDialogBaseUnits.width / 4;
  constexpr int kY = kDialogBaseUnits.height / 8;
  return ToQt(Rect{units.left * kX, units.top * kY, units.right * kX, units.bottom * kY});
}

// Whether the item makes good use of spare room.
bool Grows(const DialogItem& item, Qt::Orientation direction) {
  const bool across = direction == Qt::Horizontal;
  // A hidden item that gives up its space must not claim a share of the spare room either.
  if (item.hidden && !item.keepsSpace) return false;
  switch (item.type) {
    case WindowType::ListBox: return true;
    // A single-line field of 12 characters grows across and one of 11 does not; a multiple-line
    // field grows both ways.
    case WindowType::Edit: return item.multiple || (across && item.chars >= kStretchingEditChars);
    case WindowType::VScrollBar: return !across;
    case WindowType::HScrollBar:
    case WindowType::ListButton:
    case WindowType::ListEdit:
    case WindowType::Rule: return across;
    case WindowType::Text: return across && item.wrapped;
    default: break;
  }
  // A group box grows across whatever it holds, but downwards only if something in it does. Other
  // containers follow their items in both directions.
  if (item.type == WindowType::GroupBox && across) return true;
  return std::ranges::any_of(
      item.items, [direction](const DialogItem& inner) { return Grows(inner, direction); });
}

bool IsPushButton(const DialogItem& item) { return item.type == WindowType::PushButton; }
bool IsGroup(const DialogItem& item) { return item.type == WindowType::GroupBox; }
bool IsSpace(const DialogItem& item) { return item.arrangement == Arrangement::Space; }

// How an item sits in a cell that is wider than it needs.
Qt::Alignment AlignmentOf(const DialogItem& item) {
  if (item.type == WindowType::Image) return item.centered ? Qt::AlignHCenter : Qt::AlignLeft;
  // An empty alignment lets the widget fill its cell, while AlignLeft keeps it at its preferred
  // width. A stretch in the template overrides the narrowness of a short field.
  const bool narrow = item.type == WindowType::Edit && !Grows(item, Qt::Horizontal);
  return narrow && item.stretch == 0 ? Qt::AlignLeft : Qt::Alignment();
}

// Qt lays a widget out, and tells it its size, only when it shows.
void LayOutNow(QWidget& widget) {
  // The style can change fonts and margins, so it has to be applied before the layout measures
  // anything.
  widget.ensurePolished();
  if (widget.layout()) widget.layout()->activate();
  QResizeEvent resize(widget.size(), QSize());
  QApplication::sendEvent(&widget, &resize);
  // Children come after their parent, whose layout has just given them the size that they are told
  // here.
  for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow()) LayOutNow(*child);
  }
}

class Builder {
 public:
  explicit Builder(Window dialog) : dialog_(dialog) {}

  Window Focused() const { return focused_; }

  // Takes each item for a control, whatever its arrangement. Places count from the corner of
  // `holder`.
  void FillFixed(const DialogItem& fixed, QWidget& holder) {
    for (const DialogItem& item : fixed.items) {
      if (QWidget* widget = MakeControl(item, holder)) {
        widget->setGeometry(ToPixels(item.place.value_or(Rect{})));
      }
    }
  }

  void Fill(const DialogItem& content, QWidget& holder, int margin) {
    // Anything but a column is wrapped in one, so MakeBox makes the outermost layout in either
    // case.
    const DialogItem column =
        content.arrangement == Arrangement::Column ? content : templates::Column(content);
    QLayout* layout = MakeBox(column, holder);
    layout->setContentsMargins(margin, margin, margin, margin);
    holder.setLayout(layout);
  }

 private:
  // A widget, a layout, or neither.
  struct Piece {
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
  };

  // Takes the item by copy to add the outer item's flags to it. Layouts have no widget to hide or
  // disable, so the flags of a row must travel down to its controls.
  Piece Make(const DialogItem& outer, DialogItem item, QWidget& holder) {
    item.disabled |= outer.disabled;
    item.hidden |= outer.hidden;
    item.keepsSpace |= outer.keepsSpace;
    switch (item.arrangement) {
      case Arrangement::Control: return {.widget = MakeControl(item, holder)};
      case Arrangement::Grid: return {.layout = MakeGrid(item, holder)};
      case Arrangement::Form: return {.layout = MakeForm(item, holder)};
      case Arrangement::Fixed: return {.widget = MakeFixed(item, holder)};
      // A space makes nothing: MakeBox adds the gap itself, and a grid leaves the cell empty.
      case Arrangement::Space: return {};
      default: return {.layout = MakeBox(item, holder)};
    }
  }

  QWidget* MakeControl(const DialogItem& item, QWidget& holder) {
    const ControlPeer* control = ControlPeer::Make(item, dialog_, &holder);
    if (!control) return nullptr;
    QWidget* widget = control->Widget();
    if (item.hasFocus) focused_ = control->Handle();
    // The waiting labels get the first control after them that can take the focus, so that their
    // mnemonics lead to it. The exchange empties the list, so later controls don't take the labels
    // over.
    if (widget->focusPolicy() != Qt::NoFocus) {
      for (QLabel* label : std::exchange(waitingLabels_, {})) label->setBuddy(widget);
    }
    // The cast is unchecked: an item with a mnemonic must have a QLabel for its widget.
    if (item.mnemonic) waitingLabels_.push_back(static_cast<QLabel*>(widget));
    if (item.type == WindowType::GroupBox) {
      // Must be found before Fill adds the labels of the items. Waiting from here on, it goes to
      // the first focusable control in the group.
      waitingLabels_.push_back(widget->findChild<QLabel*>());
      // Lines stand closer inside a group. The outer spacing comes back afterwards for the columns
      // that follow.
      const int outerSpacing = std::exchange(columnSpacing_, kLineSpacing);
      // The group must hold an item, as front() of an empty list is undefined.
      Fill(item.items.front(), *GroupPanel(*widget), kGroupMargin);
      columnSpacing_ = outerSpacing;
    }
    return widget;
  }

  // The panel gives the items a corner of their own to count from, and lets them stand in a layout
  // as one widget.
  QWidget* MakeFixed(const DialogItem& fixed, QWidget& holder) {
    auto* panel = new QWidget(&holder);
    panel->setFixedSize(ToPixels(fixed.place.value_or(Rect{})).size());
    FillFixed(fixed, *panel);
    return panel;
  }

  QLayout* MakeBox(const DialogItem& item, QWidget& holder) {
    const bool down = item.arrangement == Arrangement::Column;
    const bool buttons = item.arrangement == Arrangement::Buttons;
    // Spaces don't spoil a set of buttons. An empty box counts as one too.
    const bool allButtons = std::ranges::all_of(
        item.items, [](const DialogItem& inner) { return IsPushButton(inner) || IsSpace(inner); });
    auto* box = new QBoxLayout(down ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setSpacing(item.tight   ? kTightSpacing
                    : allButtons ? kLineSpacing
                    : down       ? columnSpacing_
                                 : kSpacing);
    box->setContentsMargins(0, buttons ? kGap : 0, 0, 0);
    // Chars widens a column, and Rows heightens a row.
    box->addStrut(down ? CharsWidth(item.chars) : item.rows * holder.fontMetrics().lineSpacing());

    bool stretches = false;
    for (const DialogItem& inner : item.items) {
      // The template's stretch, but at least 1 for an item that grows: 0 becomes 1, and 3 stays 3.
      const int share =
          std::max<int>(inner.stretch, Grows(inner, down ? Qt::Vertical : Qt::Horizontal));
      stretches |= share > 0;
      const Piece piece = Make(item, inner, holder);
      Qt::Alignment alignment = down ? AlignmentOf(inner) : Qt::Alignment();
      // Among other items a button keeps its own width. In a column of nothing but buttons they
      // fill it, and so come out equally wide.
      if (down && IsPushButton(inner) && !allButtons) alignment = Qt::AlignLeft;
      if (piece.widget) box->addWidget(piece.widget, share, alignment);
      if (piece.layout) box->addLayout(piece.layout, share);
      if (IsSpace(inner)) share > 0 ? box->addStretch(share) : box->addSpacing(kGap);
    }
    // With nothing to take the spare room, springs do. A row of buttons gets one in front and
    // moves right, a centered box gets one at both ends, and other boxes get one behind.
    if (!stretches && (buttons || item.centered)) box->insertStretch(0, 1);
    if (!stretches && (!buttons || item.centered)) box->addStretch(1);
    return box;
  }

  static QGridLayout* NewGrid(const DialogItem& item) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(item.tight ? kTightSpacing : kSpacing);
    const bool ofGroups = std::ranges::any_of(item.items, IsGroup);
    grid->setVerticalSpacing(item.tight ? kTightSpacing : ofGroups ? kSpacing : kLineSpacing);
    return grid;
  }

  // `cell` counts columns and rows.
  void Put(QGridLayout& grid, const DialogItem& outer, const DialogItem& item, const QRect& cell,
           QWidget& holder, Qt::Alignment alignment = {}) {
    const Piece piece = Make(outer, item, holder);
    if (piece.widget) {
      grid.addWidget(piece.widget, cell.y(), cell.x(), 1, cell.width(),
                     alignment | AlignmentOf(item));
    }
    if (piece.layout) grid.addLayout(piece.layout, cell.y(), cell.x(), 1, cell.width());
    if (Grows(item, Qt::Vertical)) grid.setRowStretch(cell.y(), 1);
  }

  QLayout* MakeGrid(const DialogItem& item, QWidget& holder) {
    QGridLayout* grid = NewGrid(item);
    // Keeps a template without a column count from dividing by zero below.
    const int columns = std::max(1, item.columns);
    int cell = 0;
    for (const DialogItem& inner : item.items) {
      const int column = cell % columns;
      // An item can't run past the end of its row: at column 1 of 3, a span of 3 becomes 2. The
      // next cell is then 3, which is column 0 of row 1.
      const int span = std::clamp(inner.span, 1, columns - column);
      Put(*grid, item, inner, {column, cell / columns, span, 1}, holder);
      const int share = std::max<int>(inner.stretch, Grows(inner, Qt::Horizontal));
      // The largest share among the items of a column counts. Wider items are left out, as their
      // share belongs to no single column.
      if (span == 1 && !IsSpace(inner) && share > grid->columnStretch(column)) {
        grid->setColumnStretch(column, share);
      }
      cell += span;
    }
    return grid;
  }

  QLayout* MakeForm(const DialogItem& item, QWidget& holder) {
    QGridLayout* grid = NewGrid(item);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const DialogItem& line : item.items) {
      // A row of a text and one other item is split over the two columns, so that the fields of a
      // form line up. Other lines span both.
      const bool isField = line.arrangement == Arrangement::Row && line.items.size() == 2 &&
                           line.items[0].type == WindowType::Text;
      if (isField) {
        // Beside a tall field, the label belongs at the first line and not at the middle.
        const bool tall = Grows(line.items[1], Qt::Vertical);
        Put(*grid, line, line.items[0], {0, row, 1, 1}, holder,
            tall ? Qt::AlignTop : Qt::Alignment());
        Put(*grid, line, line.items[1], {1, row, 1, 1}, holder);
      } else {
        Put(*grid, item, line, {0, row, 2, 1}, holder);
      }
      ++row;
    }
    return grid;
  }

  Window dialog_;
  Window focused_;
  std::vector<QLabel*> waitingLabels_;
  int columnSpacing_ = kSpacing;
};

}  // namespace

Window BuildDialog(const DialogItem& content, bool resizable, Window dialog, QWidget& widget) {
  Builder builder(dialog);
  if (content.arrangement == Arrangement::Fixed) {
    builder.FillFixed(content, widget);
    widget.resize(ToPixels(content.place.value_or(Rect{})).size());
    if (!resizable) widget.setFixedSize(widget.size());
  } else {
    builder.Fill(content, widget, kDialogMargin);
    // A resizable dialog can't get smaller than its layout allows; a fixed one follows the
    // layout's preferred size, even when that changes later.
    widget.layout()->setSizeConstraint(resizable ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    widget.resize(widget.sizeHint());
  }
  LayOutNow(widget);
  return builder.Focused();
}

}  // namespace platform

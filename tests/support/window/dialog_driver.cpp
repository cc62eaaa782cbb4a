/*
 * Works a dialog as a user would, through mouse and key events on its Qt widgets, and reads back
 * what it shows. Actions on a control go through Workable, which fails the test if the control is
 * missing, disabled or hidden, and then hand the widget to the helpers for clicking, typing or
 * working a row. Rows given by text are first turned into row numbers. The reading methods and
 * LayoutFaults look at the dialog's controls without sending input.
 */
#include <algorithm>

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/peer.h"
#include "support/window/driver.h"
#include "support/window/user_input.h"

namespace platform {
namespace {

// From the left edge of a check box or radio button to its mark.
constexpr int kMarkOffset = 7;

// Labels and frames do not count as usable even when enabled and visible, because the type has to
// be one that takes input.
bool IsUsable(Window control) {
  const WindowType type = GetWindowType(control);
  const bool takesInput = IsButton(type) || IsScrollBar(type) || IsList(type) ||
                          type == WindowType::Edit || type == WindowType::Custom;
  return takesInput && IsEnabled(control) && IsVisible(control);
}

// Fails the test and gives null unless the user could work the control.
QWidget* Workable(const DialogDriver& dialog, Id id) {
  const Window control = dialog.Control(id);
  if (!control) return nullptr;
  if (IsUsable(control)) return user::WidgetOf(control);
  ADD_FAILURE() << "Control " << id.value << " of \"" << dialog.Title()
                << "\" is disabled or hidden.";
  return nullptr;
}

void ClickOn(QWidget& widget) {
  user::Click(widget, user::OnScreen(widget, widget.rect().center()));
}

// Selects the old text so that the typing replaces it. Typing an empty text would leave the
// selection standing, so Backspace deletes it instead.
void TypeOver(QWidget& field, std::string_view text) {
  const HandlerScope scope;
  ClickOn(field);
  user::Press(field, Ctrl('a'));
  text.empty() ? user::Press(field, Key::Backspace) : user::Type(field, text);
}

// Opens a drop-down list if need be, and scrolls the row into view.
void WorkRow(const DialogDriver& dialog, Id list, int row, Held held, bool twice) {
  const HandlerScope scope;
  QWidget* widget = Workable(dialog, list);
  if (!widget) return;
  // Also catches a row text that was not found, since RowNamed then gives the number of rows, one
  // past the last. The message lists the rows that do exist.
  ASSERT_TRUE(row >= 0 && row < ListCount(dialog.Control(list)))
      << "List " << list.value << " has no such row: " << testing::PrintToString(dialog.Rows(list));
  auto* dropDown = qobject_cast<QComboBox*>(widget);
  if (dropDown) {
    dropDown->setFocus();
    user::Press(*dropDown, Key::F4);
  }
  // A drop-down list keeps its rows in a separate popup view, whereas a plain list is itself the
  // view.
  QAbstractItemView* view = dropDown ? dropDown->view() : qobject_cast<QListView*>(widget);
  const QModelIndex index = view->model()->index(row, 0);
  view->scrollTo(index);
  // Measured after scrolling, because an item's rectangle is relative to the viewport and moves
  // with it.
  const QPoint point = user::OnScreen(*view->viewport(), view->visualRect(index).center());
  if (dropDown) {
    // For a moment after it opens, Qt's popup takes no click.
    view->setCurrentIndex(index);
    // Enter accepts the current row and closes the popup, so `held` and `twice` have no effect on
    // a drop-down list.
    user::Press(*dropDown, Key::Enter);
  } else {
    twice ? user::DoubleClick(*view, point) : user::Click(*view, point, held);
  }
}

// Takes the first of several equal rows. Without a match it gives the number of rows, which
// WorkRow rejects: 3 for a list with rows 0 to 2.
int RowNamed(const DialogDriver& dialog, Id list, std::string_view text) {
  const std::vector<std::string> rows = dialog.Rows(list);
  return static_cast<int>(std::ranges::find(rows, text) - rows.begin());
}

std::string NameOf(Window control) {
  return "Control " + std::to_string(GetControlId(control)) + " \"" + GetTitle(control) + '"';
}

// Judges labels and buttons; other widgets count as not cut.
bool CutsText(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->text().isEmpty()) return false;
    // An ampersand marks a shortcut only in a label with a buddy, so elsewhere it is measured as a
    // character. With word wrap, text that is too long grows in height instead of width, hence
    // both are compared.
    const int flags =
        (label->buddy() ? Qt::TextShowMnemonic : 0) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = label->fontMetrics().boundingRect(label->rect(), flags, label->text());
    // One pixel of excess is tolerated: in a label 100 wide, text of 101 passes and text of 102 is
    // cut.
    return text.width() > label->width() + 1 || text.height() > label->height() + 1;
  }
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  // Stricter than for labels, as a button needs room around its text: text exactly as wide as the
  // button already counts as cut.
  return button && button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() >=
                       button->width();
}

}  // namespace

// A missing control fails the test here but is still returned as null, so callers have to check
// before they use it.
Window DialogDriver::Control(Id id) const {
  const Window control = GetControl(dialog_, id);
  if (!control) {
    ADD_FAILURE() << (IsOpen() ? "Dialog \"" + Title() + '"' : "A closed dialog")
                  << " has no control " << id.value << '.';
  }
  return control;
}

std::vector<Window> DialogDriver::UsableControls() const {
  std::vector<Window> controls = GetControls(dialog_);
  std::erase_if(controls, [](Window control) { return !IsUsable(control); });
  return controls;
}

// Gives a list so that a test can also notice a dialog with no default button or with several.
std::vector<int> DialogDriver::DefaultButtons() const {
  std::vector<int> ids;
  for (const Window control : GetControls(dialog_)) {
    const auto* button = qobject_cast<const QPushButton*>(user::WidgetOf(control));
    if (button && button->isDefault()) ids.push_back(GetControlId(control));
  }
  return ids;
}

std::string DialogDriver::AllText() const {
  std::string text;
  for (const Window control : GetControls(dialog_)) {
    if (platform::IsVisible(control) && !GetTitle(control).empty())
      text += GetTitle(control) + '\n';
  }
  return text;
}

// Handles single-line and multi-line fields; another kind of control gives an empty string. Qt
// separates the lines of a multi-line selection with a paragraph separator, which is turned into
// '\n' here.
std::string DialogDriver::SelectedText(Id edit) const {
  const QWidget* widget = user::WidgetOf(Control(edit));
  if (const auto* line = qobject_cast<const QLineEdit*>(widget))
    return FromQt(line->selectedText());
  const auto* lines = qobject_cast<const QPlainTextEdit*>(widget);
  if (!lines) return {};
  return FromQt(lines->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'));
}

// Checks visible controls that have an area, in the dialog's order. A control is compared with
// those before it, so an overlapping pair is reported once, under the name of the later one.
std::vector<std::string> DialogDriver::LayoutFaults() const {
  std::vector<std::string> faults;
  std::vector<Window> earlier;
  for (const Window control : GetControls(dialog_)) {
    const QRect place = ToQt(GetOuterRect(control));
    if (!platform::IsVisible(control) || place.isEmpty()) continue;
    if (!ToQt(GetClientRect(dialog_)).contains(place)) {
      faults.push_back(NameOf(control) + " sticks out of the dialog.");
    }
    if (CutsText(*user::WidgetOf(control)))
      faults.push_back(NameOf(control) + " cuts its text off.");
    for (const Window other : earlier) {
      if (!place.intersects(ToQt(GetOuterRect(other)))) continue;
      faults.push_back(NameOf(control) + " overlaps " + NameOf(other) + '.');
    }
    const WindowType type = GetWindowType(control);
    // Frames are not remembered, so controls listed after a group box may lie inside it. A frame
    // is still compared with the controls before it.
    if (type != WindowType::GroupBox && type != WindowType::Outline) earlier.push_back(control);
  }
  return faults;
}

void DialogDriver::Click(Id id) const {
  QWidget* widget = Workable(*this, id);
  if (!widget) return;
  const WindowType type = GetWindowType(Control(id));
  // The middle of a wide check box or radio button can lie beyond its text, where Qt ignores a
  // click, so these are clicked on the mark: at (7, 10) if the widget is 20 high.
  if (type != WindowType::RadioButton && type != WindowType::CheckBox) return ClickOn(*widget);
  user::Click(*widget, user::OnScreen(*widget, {kMarkOffset, widget->height() / 2}));
}

void DialogDriver::SetText(Id edit, std::string_view text) const {
  if (QWidget* widget = Workable(*this, edit)) TypeOver(*widget, text);
}

void DialogDriver::ClickRow(Id list, int row, Held held) const {
  WorkRow(*this, list, row, held, false);
}

void DialogDriver::ClickRow(Id list, std::string_view text, Held held) const {
  ClickRow(list, RowNamed(*this, list, text), held);
}

void DialogDriver::DoubleClickRow(Id list, int row) const { WorkRow(*this, list, row, {}, true); }

void DialogDriver::DoubleClickRow(Id list, std::string_view text) const {
  DoubleClickRow(list, RowNamed(*this, list, text));
}

void DialogDriver::Scroll(Id bar, ScrollAction action, int position) const {
  if (Workable(*this, bar)) user::Scroll(Control(bar), ScrollBar::Control, action, position);
}

void DialogDriver::PickColor(Color color) const {
  const QWidget* widget = user::WidgetOf(dialog_);
  const auto* picker = widget ? widget->findChild<QColorDialog*>() : nullptr;
  ASSERT_TRUE(picker) << "The dialog is no colour chooser.";
  // Qt's colour chooser has several fields; the one for the HTML notation is known by its text,
  // which starts with '#'. The colour is typed there in the same form, such as "#ff0000" for red.
  for (QLineEdit* field : picker->findChildren<QLineEdit*>()) {
    if (field->text().startsWith('#')) return TypeOver(*field, FromQt(ToQt(color).name()));
  }
}

void DialogDriver::AddCustomColor(Color color) const {
  // The colour must be picked first, because the button stores the chooser's current colour.
  PickColor(color);
  const QWidget* widget = user::WidgetOf(dialog_);
  for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
    if (button->text().contains("Custom")) return ClickOn(*button);
  }
  ADD_FAILURE() << "The colour chooser keeps no custom colours.";
}

// Sends the key to the dialog's own widget, not to a chosen control, and does nothing if there is
// no widget.
void DialogDriver::Press(KeyStroke stroke) const {
  if (QWidget* widget = user::WidgetOf(dialog_)) user::Press(*widget, stroke);
}

void DialogDriver::Type(std::string_view text) const {
  if (QWidget* widget = user::WidgetOf(dialog_)) user::Type(*widget, text);
}

void DialogDriver::ClickCloseBox() const { user::ClickCloseBox(dialog_); }

}  // namespace platform

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/geometry.h"
#include "platform/gui/id.h"
#include "platform/gui/picture.h"
#include "platform/gui/window_type.h"

// Dialogs as data. With `using namespace platform::templates`:
//
//   Dialog(id, "Edit Element",
//          Column(Form(Field("&Name:", Edit(kName)), Field("&Title:", Edit(kTitle))),
//                 Group("Omit", Row(Check(kStart, "&Start tag"), Check(kEnd, "&End tag"))),
//                 Buttons(Ok(), Cancel(), Help())));
//
// The tab order is the order of writing. The radio buttons of one Group share a tab stop and the
// arrow keys.

namespace platform {

// Fixed positions count in quarters of this width and eighths of this height: two pixels each.
inline constexpr Size kDialogBaseUnits{8, 16};

inline constexpr Id kOkId = 1;
inline constexpr Id kCancelId = 2;
inline constexpr Id kHelpId = 5;

enum class Arrangement { Control, Column, Row, Grid, Form, Buttons, Fixed, Space };

// A control, or an arrangement of further items. Build them with the functions below.
struct DialogItem {
  Arrangement arrangement = Arrangement::Control;
  WindowType type = WindowType::None;
  Id id;
  std::string text;
  std::string className;
  Picture picture;
  std::vector<DialogItem> items;
  std::optional<Rect> place;
  Id scrollBar;
  int chars = 0;
  int rows = 0;
  int columns = 0;
  int span = 1;
  int stretch = 0;
  bool multiple = false;  // lines of an edit field, selected rows of a list
  bool mnemonic = false;
  bool wrapped = false;
  bool elided = false;
  bool centered = false;
  bool bold = false;
  bool large = false;
  bool tight = false;
  bool isDefault = false;
  bool hasFocus = false;
  bool readOnly = false;
  bool disabled = false;
  bool hidden = false;
  bool keepsSpace = false;

  // At least this wide, in average characters. A Text with a width never widens its dialog.
  DialogItem Chars(int count) && { return With(&DialogItem::chars, count); }
  // This many lines high: lists, multi-line edit fields and texts.
  DialogItem Rows(int count) && { return With(&DialogItem::rows, count); }
  // Its share of the spare room in its Row or Column.
  DialogItem Stretch(int share = 1) && { return With(&DialogItem::stretch, share); }
  // Takes this many columns of a Grid.
  DialogItem Span(int count) && { return With(&DialogItem::span, count); }
  // Its place in Fixed, in dialog units.
  DialogItem At(int x, int y, int width, int height) && {
    return With(&DialogItem::place, std::optional(Rect::At({x, y}, {width, height})));
  }
  // A picture before the text of a button of any kind.
  DialogItem Icon(Picture icon) && { return With(&DialogItem::picture, icon); }
  // A list without a scroll bar of its own: the wheel over it works that scroll-bar control.
  DialogItem ScrolledBy(Id bar) && { return With(&DialogItem::scrollBar, bar); }
  // An arrangement with next to no room between its items.
  DialogItem Tight() && { return With(&DialogItem::tight, true); }
  // A text at a fixed place gives up its middle when it is too long, as suits a path.
  DialogItem Elided() && { return With(&DialogItem::elided, true); }
  // Centres a text, a picture or a row of Buttons.
  DialogItem Centered() && { return With(&DialogItem::centered, true); }
  DialogItem Bold() && { return With(&DialogItem::bold, true); }
  // The push button that Enter presses.
  DialogItem Default(bool on = true) && { return With(&DialogItem::isDefault, on); }
  // Has the focus at first, in place of the first control.
  DialogItem Focused() && { return With(&DialogItem::hasFocus, true); }
  DialogItem ReadOnly() && { return With(&DialogItem::readOnly, true); }
  DialogItem Disabled() && { return With(&DialogItem::disabled, true); }
  DialogItem Hidden() && { return With(&DialogItem::hidden, true); }
  // Leaves its room empty while it is hidden, so that nothing else moves.
  DialogItem KeepsSpace() && { return With(&DialogItem::keepsSpace, true); }

 private:
  template <typename Value>
  DialogItem With(Value DialogItem::*field, Value value) {
    this->*field = value;
    return std::move(*this);
  }
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  DialogItem content;
  bool resizable = false;
  bool frameless = false;

  DialogTemplate Resizable() && {
    resizable = true;
    return std::move(*this);
  }
  // With a thin outline in place of the title bar and border.
  DialogTemplate Frameless() && {
    frameless = true;
    return std::move(*this);
  }
};

namespace templates {

inline DialogTemplate Dialog(Id id, std::string caption, DialogItem content) {
  return {id.value, std::move(caption), std::move(content)};
}

// Controls

inline DialogItem ControlItem(WindowType type, Id id, std::string text = {}) {
  return {.type = type, .id = id, .text = std::move(text)};
}

inline DialogItem Button(Id id, std::string text) {
  return ControlItem(WindowType::PushButton, id, std::move(text));
}
inline DialogItem Ok(std::string text = "&OK") { return Button(kOkId, std::move(text)).Default(); }
inline DialogItem Cancel(std::string text = "Cancel") { return Button(kCancelId, std::move(text)); }
inline DialogItem Help(std::string text = "&Help...") { return Button(kHelpId, std::move(text)); }

inline DialogItem Radio(Id id, std::string text) {
  return ControlItem(WindowType::RadioButton, id, std::move(text));
}
inline DialogItem Check(Id id, std::string text) {
  return ControlItem(WindowType::CheckBox, id, std::move(text));
}

inline DialogItem Edit(Id id) { return ControlItem(WindowType::Edit, id).Chars(24); }
// Enter starts a new line in it.
inline DialogItem MultiEdit(Id id) {
  return {.type = WindowType::Edit, .id = id, .chars = 56, .rows = 10, .multiple = true};
}

inline DialogItem List(Id id) { return ControlItem(WindowType::ListBox, id).Chars(24).Rows(8); }
inline DialogItem MultiList(Id id) {
  DialogItem list = List(id);
  list.multiple = true;
  return list;
}
inline DialogItem DropDown(Id id) { return ControlItem(WindowType::ListButton, id).Chars(20); }
inline DialogItem DropDownEdit(Id id) { return ControlItem(WindowType::ListEdit, id).Chars(20); }

inline DialogItem HScroll(Id id) { return ControlItem(WindowType::HScrollBar, id); }
inline DialogItem VScroll(Id id) { return ControlItem(WindowType::VScrollBar, id); }

// Shown literally.
inline DialogItem Text(Id id, std::string text = {}) {
  return ControlItem(WindowType::Text, id, std::move(text));
}
inline DialogItem Text(std::string text) { return Text(kNoId, std::move(text)); }

// Its '&' marks a mnemonic, which leads to the next control that takes the focus.
inline DialogItem Label(Id id, std::string text) {
  return {.type = WindowType::Text, .id = id, .text = std::move(text), .mnemonic = true};
}
inline DialogItem Label(std::string text) { return Label(kNoId, std::move(text)); }

// Literal text, wrapped at its width.
inline DialogItem Paragraph(Id id, std::string text = {}) {
  return {
      .type = WindowType::Text, .id = id, .text = std::move(text), .chars = 56, .wrapped = true};
}
inline DialogItem Paragraph(std::string text) { return Paragraph(kNoId, std::move(text)); }

inline DialogItem Heading(std::string text) {
  return {.type = WindowType::Text, .text = std::move(text), .bold = true, .large = true};
}

inline DialogItem Image(Picture picture, Id id = kNoId) {
  return {.type = WindowType::Image, .id = id, .picture = picture};
}

// A thin horizontal line.
inline DialogItem Rule() { return ControlItem(WindowType::Rule, kNoId); }
// An empty frame and a solid rectangle: a progress bar is a Block that grows in an Outline.
inline DialogItem Outline(Id id = kNoId) { return ControlItem(WindowType::Outline, id); }
inline DialogItem Block(Id id) { return ControlItem(WindowType::Block, id); }

// A control of a class given to RegisterControlClass.
inline DialogItem Custom(std::string className, Id id) {
  return {.type = WindowType::Custom, .id = id, .className = std::move(className)};
}

// Arrangements. Each takes items, vectors of items, or both.

inline void Append(DialogItem& parent, DialogItem item) { parent.items.push_back(std::move(item)); }
inline void Append(DialogItem& parent, std::vector<DialogItem> items) {
  for (DialogItem& item : items) Append(parent, std::move(item));
}

template <typename... Items>
DialogItem Arranged(Arrangement arrangement, Items... items) {
  DialogItem parent{.arrangement = arrangement};
  (Append(parent, std::move(items)), ...);
  return parent;
}

// Spare height goes to its lists and to what stretches; without those, below the last item.
template <typename... Items>
DialogItem Column(Items... items) {
  return Arranged(Arrangement::Column, std::move(items)...);
}

template <typename... Items>
DialogItem Row(Items... items) {
  return Arranged(Arrangement::Row, std::move(items)...);
}

// Filled row by row.
template <typename... Items>
DialogItem Grid(int columns, Items... items) {
  DialogItem grid = Arranged(Arrangement::Grid, std::move(items)...);
  grid.columns = columns;
  return grid;
}

// Fields one below the other, their labels aligned. Any other item takes the whole width.
template <typename... Items>
DialogItem Form(Items... items) {
  return Arranged(Arrangement::Form, std::move(items)...);
}

// A label with what it names; outside a Form, an ordinary Row.
inline DialogItem Field(DialogItem label, DialogItem content) {
  return Row(std::move(label), std::move(content));
}
inline DialogItem Field(std::string label, DialogItem content) {
  return Field(Label(std::move(label)), std::move(content));
}

// A label above what it names.
inline DialogItem Labelled(std::string label, DialogItem content) {
  return Column(Label(std::move(label)), std::move(content)).Tight();
}

// A row of push buttons at the right. Those before a Spacer go to the left.
template <typename... Items>
DialogItem Buttons(Items... items) {
  return Arranged(Arrangement::Buttons, std::move(items)...);
}

// A titled box around a Column of the items.
template <typename... Items>
DialogItem Group(Id id, std::string title, Items... items) {
  DialogItem group = ControlItem(WindowType::GroupBox, id, std::move(title));
  Append(group, Column(std::move(items)...));
  return group;
}
template <typename... Items>
DialogItem Group(std::string title, Items... items) {
  return Group(kNoId, std::move(title), std::move(items)...);
}

// Takes up the spare room; in a Grid, an empty cell.
inline DialogItem Spacer() { return Arranged(Arrangement::Space).Stretch(); }
// A little more room between two items.
inline DialogItem Gap() { return Arranged(Arrangement::Space); }

// A whole dialog of this size in dialog units, whose controls are placed with At. Later ones lie
// above earlier ones, and texts wrap.
template <typename... Items>
DialogItem Fixed(int width, int height, Items... items) {
  return Arranged(Arrangement::Fixed, std::move(items)...).At(0, 0, width, height);
}

}  // namespace templates
}  // namespace platform

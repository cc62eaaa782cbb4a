#include "framework/bindings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace varnolt {
namespace {

constexpr int kMostPages = 100;

// Control characters count as blanks, and so does everything beyond ASCII.
std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && static_cast<signed char>(text.front()) <= ' ') text.remove_prefix(1);
  return text;
}

// An optional sign and digits, with blanks around either. No digits at all stand for zero.
std::optional<std::int32_t> ParseNumber(std::string_view text) {
  text = SkipBlanks(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text = SkipBlanks(text.substr(1));

  std::uint32_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  text.remove_prefix(end - text.data());
  if (error == std::errc::result_out_of_range || !SkipBlanks(text).empty()) return std::nullopt;

  const std::int64_t number = negative ? -std::int64_t{magnitude} : magnitude;
  if (!std::in_range<std::int32_t>(number)) return std::nullopt;
  return static_cast<std::int32_t>(number);
}

// Setting the same text again would lose the caret and the selection.
void ShowText(Control& field, const String& text) {
  if (field.GetTitle() != text) field.SetTitle(text);
}

}  // namespace

Binding::Binding(BoundValue& value, ControlId id)
    : Control(value.list_.Owner(), id), value_(value) {
  value_.bindings_.InsertAt(0, this);
}

Binding::~Binding() { value_.bindings_.Remove(this); }

bool PlainBinding::Store(ScrollInfo /*scroll*/) {
  Bound().NotifyAll();
  return true;
}

ButtonBinding::ButtonBinding(IntValue& value, ControlId id, std::int32_t tag)
    : Binding(value, id), value_(value), tag_(tag) {
  Load();
}

bool ButtonBinding::Store(ScrollInfo /*scroll*/) { return value_.Set(tag_); }

void ButtonBinding::Load() {
  const bool chosen = value_.Value() == tag_;
  if (IsChecked() != chosen) CheckBox(chosen);
}

ScrollBinding::ScrollBinding(IntValue& value, ControlId id, int pageCount, Minimum minimum)
    : Binding(value, id),
      value_(value),
      pageCount_(std::clamp(pageCount, 1, kMostPages)),
      minimum_(minimum) {
  Load();
}

// Steps go from the value, which the bar may show one higher.
std::int64_t ScrollBinding::Target(ScrollInfo scroll) const {
  const std::int64_t position = value_.Value();
  const std::int64_t span = std::int64_t{value_.Max()} - value_.Min() + 1;
  const std::int64_t page = std::max<std::int64_t>((span + pageCount_ / 2) / pageCount_, 1);
  switch (scroll.action) {
    case ScrollAction::LineUp: return position - 1;
    case ScrollAction::LineDown: return position + 1;
    case ScrollAction::PageUp: return position - page;
    case ScrollAction::PageDown: return position + page;
    case ScrollAction::Thumb:
    case ScrollAction::ThumbTrack: return scroll.position;
    case ScrollAction::None: break;
  }
  return position;
}

bool ScrollBinding::Store(ScrollInfo scroll) {
  const auto lowered = std::min<std::int64_t>(Target(scroll), value_.Max());
  return value_.Set(static_cast<std::int32_t>(std::max<std::int64_t>(lowered, value_.Min())));
}

void ScrollBinding::Load() {
  const int lowest =
      minimum_ == Minimum::NoRow && value_.Min() < value_.Max() ? value_.Min() + 1 : value_.Min();
  if (GetScrollRange() != platform::ScrollRange{lowest, value_.Max()}) {
    SetScrollRange(lowest, value_.Max());
  }
  const int position = std::max(value_.Value(), lowest);
  if (GetScrollPos() != position) SetScrollPos(position);
}

TextBinding::TextBinding(StringValue& value, ControlId id) : Binding(value, id), value_(value) {
  Load();
}

void TextBinding::OnChange() {
  String text = GetTitle();
  if (value_.Fits(text)) return;
  SetTitle(text.Truncate(value_.MaxLength()));
  const int end = static_cast<int>(text.Length());
  SelectItemText(end, end);
}

bool TextBinding::Validate() {
  if (value_.Fits(GetTitle())) return true;
  SelectAllText();
  return false;
}

bool TextBinding::Store(ScrollInfo /*scroll*/) {
  // A closed dialog's fields read as empty, which must not wipe the value.
  return GetWindow() && value_.Set(GetTitle());
}

void TextBinding::Load() { ShowText(*this, value_.Text()); }

NumberBinding::NumberBinding(IntValue& value, ControlId id) : Binding(value, id), value_(value) {
  Load();
}

bool NumberBinding::Validate() {
  const std::optional<std::int32_t> number = ParseNumber(GetTitle());
  if (number) ShowText(*this, FormatLong(*number));
  if (!number || *number < value_.Min() || *number > value_.Max()) {
    SelectAllText();
    return false;
  }
  pending_ = *number;
  return true;
}

bool NumberBinding::Store(ScrollInfo /*scroll*/) {
  value_.Set(pending_);
  return true;
}

void NumberBinding::Load() {
  pending_ = value_.Value();
  ShowText(*this, FormatLong(pending_));
}

ListTextBinding::ListTextBinding(StringValue& value, ControlId id)
    : Binding(value, id), value_(value) {
  Load();
}

bool ListTextBinding::Store(ScrollInfo /*scroll*/) { return value_.Set(ListGetFirstSel()); }

void ListTextBinding::Load() {
  if (!SameText(ListGetFirstSel(), value_.Text(), false)) ListSetSelAll(false);
}

ListIndexBinding::ListIndexBinding(IntValue& value, ControlId id)
    : Binding(value, id), value_(value) {
  Load();
}

bool ListIndexBinding::Store(ScrollInfo /*scroll*/) {
  const int row = ListGetSelIndex();
  return row != kNoRow && value_.Set(row);
}

void ListIndexBinding::Load() {
  const int row = value_.Value();
  if (ListCountSel() == 1 && ListIsSel(row)) return;
  ListSetSelAll(false);
  ListSetSel(row);
}

}  // namespace varnolt

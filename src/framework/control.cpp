#include "framework/control.h"

#include "framework/assertion.h"
#include "framework/window_def.h"

namespace varnolt {
namespace {

constexpr platform::ScrollBar kBar = platform::ScrollBar::Control;
constexpr std::size_t kLongestSortedItem = 147;

}  // namespace

platform::Window Control::GetWindow() const {
  return parent_ ? platform::GetControl(parent_->GetWindow(), id_) : platform::Window{};
}

bool Control::ParentIsDialog() const {
  return parent_ && platform::IsDialog(parent_->GetWindowType());
}

bool Control::Create(const BaseWin& parent, const platform::DialogItem& item, const Rect& rect,
                     OwnerValue owner) {
  Require(!parent_, Assertion::ControlHasParent);
  parent_ = &parent;
  Require(!ParentIsDialog(), Assertion::NewControlInDialog);
  return Make(item, ToPlatform(rect), owner);
}

bool Control::CreateFromDef(const BaseWin& parent, OwnerValue owner) {
  const auto* item = ContentOf<platform::DialogItem>(Definition());
  if (!Require(item, Assertion::ControlWithoutDefinition)) return false;
  Require(parent_, Assertion::ControlWithoutParent);
  parent_ = &parent;
  Require(!ParentIsDialog(), Assertion::DefinedControlInDialog);
  return Make(*item, item->place.value_or(platform::Rect{}), owner);
}

bool Control::Make(const platform::DialogItem& item, const platform::Rect& rect, OwnerValue owner) {
  id_ = item.id;
  SetOwner(owner);
  return static_cast<bool>(platform::CreateControl(parent_->GetWindow(), item, rect));
}

void Control::Close() {
  Require(!ParentIsDialog(), Assertion::DialogControlClosed);
  AbstractWin::Close();
}

void Control::SetFocus() { platform::SetFrontWindow(GetWindow()); }

bool Control::IsChecked() const { return platform::IsChecked(GetWindow()); }

void Control::CheckBox(bool checked) { platform::SetChecked(GetWindow(), checked); }

void Control::CheckRadioRange(int firstId, int lastId) {
  if (!Require(firstId <= lastId, Assertion::EmptyRadioRange) || !parent_) return;
  std::vector<Control> group;
  for (int id = firstId; id <= lastId; ++id) group.emplace_back(*parent_, id);
  CheckRadioAmong(group);
}

void Control::CheckRadioAmong(std::span<const Control> group) {
  std::vector<platform::Window> buttons;
  buttons.reserve(group.size());
  for (const Control& button : group) buttons.push_back(button.GetWindow());
  platform::CheckRadioButton(GetWindow(), buttons);
}

void Control::SelectItemText(int first, int last) {
  platform::SelectText(GetWindow(), first, last);
}

void Control::SelectAllText() { SelectItemText(0, static_cast<int>(GetTitle().Length())); }

int Control::ListCount() const { return platform::ListCount(GetWindow()); }

String Control::ListGetElt(int index) const { return platform::ListText(GetWindow(), index); }

StringList Control::ListGetAll() const {
  const std::vector<std::string> texts = platform::ListTexts(GetWindow());
  return {texts.begin(), texts.end()};
}

void Control::ListAdd(int index, std::string_view text) {
  platform::ListAdd(GetWindow(), index, text);
}

void Control::ListDelete(int index) { platform::ListDelete(GetWindow(), index); }

void Control::ListClear() { platform::ListClear(GetWindow()); }

int Control::ListCountSel() const {
  return static_cast<int>(platform::ListSelection(GetWindow()).size());
}

bool Control::ListIsSel(int index) const { return platform::ListIsSelected(GetWindow(), index); }

int Control::ListGetSelIndex() const { return platform::ListFirstSelected(GetWindow()); }

StringList Control::ListGetSel() const {
  StringList texts;
  for (const int index : platform::ListSelection(GetWindow())) texts.push_back(ListGetElt(index));
  return texts;
}

void Control::ListSetSel(int index, bool select) {
  // To the platform kNoRow would mean all of them.
  if (index != kNoRow) platform::ListSelect(GetWindow(), index, select);
}

void Control::ListSetSelAll(bool select) {
  platform::ListSelect(GetWindow(), platform::kAllRows, select);
}

void Control::ListSuspend() { platform::ListSuspend(GetWindow()); }

void Control::ListResume() { platform::ListResume(GetWindow()); }

int Control::GetScrollPos() const { return platform::GetScrollPos(GetWindow(), kBar); }

void Control::SetScrollPos(int position) { platform::SetScrollPos(GetWindow(), kBar, position); }

platform::ScrollRange Control::GetScrollRange() const {
  return platform::GetScrollRange(GetWindow(), kBar);
}

void Control::SetScrollRange(int minimum, int maximum) {
  platform::SetScrollRange(GetWindow(), kBar, {minimum, maximum});
}

int Control::GetScrollProportion() const {
  return platform::GetScrollProportion(GetWindow(), kBar);
}

void Control::SetScrollProportion(int proportion) {
  platform::SetScrollProportion(GetWindow(), kBar, proportion);
}

int SortedListRow(const Control& list, std::string_view text, int rowCount) {
  int low = 0;
  int high = rowCount;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (CompareText(list.ListGetElt(middle), text, false) > 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

int InsertSortedListItem(Control& list, std::string_view text) {
  const std::string_view key = CutText(text, kLongestSortedItem);
  const int row = SortedListRow(list, key, list.ListCount());
  list.ListAdd(row, key);
  return row;
}

}  // namespace varnolt

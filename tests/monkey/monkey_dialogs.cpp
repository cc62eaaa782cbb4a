/*
 * Puts random input into an open dialog until it closes. WorkDialog takes a number of Fiddle
 * steps, then usually tries Accept, and ends with Dismiss, which has work to do only if the dialog
 * is still open. What is typed, clicked or scrolled is announced first, so that the trail names
 * the input before a failure. The choices come from the one set of dice, so an added or moved draw
 * changes all that a seed does afterwards.
 */
#include <algorithm>
#include <array>

#include "monkey/monkey.h"
#include "monkey/texts.h"

namespace varnolt {
namespace {

using platform::GetControlId;
using platform::GetWindowType;
using platform::kCancelId;
using platform::Key;
using platform::kOkId;
using platform::WindowType;

// Some dialogs open each other without end.
constexpr int kDeepestDialog = 5;
constexpr int kTriesToAccept = 4;
constexpr int kTriesToDismiss = 12;

// Tab and Down stand twice, which doubles their odds. Escape is left to Dismiss.
constexpr std::array kKeys{Key::Tab,    Key::Tab,       Key::Up,       Key::Down,
                           Key::Down,   Key::End,       Key::PageDown, Key::Enter,
                           Key::Delete, Key::Backspace, Key::Left,     Key::F1};

bool IsUsable(const DialogDriver& dialog, platform::Id id) {
  return std::ranges::count(dialog.UsableControls(), platform::GetControl(dialog.GetWindow(), id));
}

bool TakesText(platform::Window control) {
  const WindowType type = GetWindowType(control);
  return type == WindowType::Edit || type == WindowType::ListEdit;
}

}  // namespace

// Work in one dialog can open another, so the depth is counted on entry and taken back on exit.
// With a limit of 5, the fifth dialog in a nest is dismissed at once, which ends the chain.
void Monkey::WorkDialog(const DialogDriver& dialog) {
  trail_.Reached(Trail::kDialog, dialog.TemplateId());
  ++dialogDepth_;
  if (dialogDepth_ < kDeepestDialog) {
    // A model that is closed stays closed, and the large ones cannot be had again.
    const bool keepsModel =
        dialog.TemplateId() == static_cast<int>(DialogId::SaveChanges) && dice_.Percent(60);
    const int controls = static_cast<int>(dialog.UsableControls().size());
    // With 7 usable controls the upper bound is 4 steps, and in one case of ten 14.
    const int most = dice_.Percent(10) ? 2 * controls : controls / 2 + 1;
    // A step may close the dialog, so IsOpen is asked again before the next one.
    for (int step = keepsModel ? 0 : dice_.Between(0, most); step > 0 && dialog.IsOpen(); --step) {
      Fiddle(dialog);
    }
    if (!keepsModel && dice_.Percent(80)) Accept(dialog);
  }
  Dismiss(dialog);
  --dialogDepth_;
}

void Monkey::AnnounceIn(const DialogDriver& dialog, const std::string& what) {
  Announce(dialog.Title() + ": " + what);
}

void Monkey::Fiddle(const DialogDriver& dialog) {
  std::vector<Window> controls = dialog.UsableControls();
  // Drawn once ahead of the filter, so that the number of draws does not depend on how many
  // controls there are.
  const bool wantsHelp = dice_.Percent(10);
  std::erase_if(controls, [wantsHelp](Window control) {
    const int id = GetControlId(control);
    return id == kOkId || id == kCancelId || (id == platform::kHelpId && !wantsHelp);
  });
  const int choice = dice_.Below(100);
  if (choice < 2) return Wait();
  // This also catches a dialog in which the filter left nothing, as OneOf needs at least one
  // control below.
  if (choice < 12 || controls.empty()) return Press(dice_.OneOf(kKeys));
  if (choice < 50 && dialog.TemplateId() == static_cast<int>(DialogId::Color)) {
    AnnounceIn(dialog, "pick a colour");
    return dialog.PickColor(platform::Color::FromRgb(dice_.Below(0x1000000)));
  }
  WorkControl(dialog, dice_.OneOf(controls));
}

void Monkey::WorkControl(const DialogDriver& dialog, Window control) {
  const int id = GetControlId(control);
  const WindowType type = GetWindowType(control);
  // A ListEdit is typed into half of the time and otherwise goes on to the branches below.
  if (TakesText(control) && (type == WindowType::Edit || dice_.Percent(50))) {
    Fill(dialog, id, AnyText(dialog.Text(id)));
  } else if (platform::IsList(type)) {
    WorkList(dialog, id);
  } else if (platform::IsScrollBar(type)) {
    const int action = dice_.Between(1, static_cast<int>(ScrollAction::Thumb));
    AnnounceIn(dialog, "scroll action " + std::to_string(action));
    dialog.Scroll(id, static_cast<ScrollAction>(action), dice_.Below(50));
  } else {
    Click(dialog, id);
  }
}

void Monkey::WorkList(const DialogDriver& dialog, int list) {
  const std::vector<std::string> rows = dialog.Rows(list);
  if (rows.empty()) return;
  const int row = dice_.Below(static_cast<int>(rows.size()));
  const bool twice = dice_.Percent(25);
  AnnounceIn(dialog, (twice ? "double-click row \"" : "click row \"") + rows[row] + "\" of " +
                         std::to_string(list));
  if (twice) return dialog.DoubleClickRow(list, row);
  dialog.ClickRow(list, row, {.shift = dice_.Percent(10), .control = dice_.Percent(15)});
}

std::string Monkey::AnyText(const std::string& present) {
  const int choice = dice_.Below(100);
  if (choice < 30) return BadText(dice_);
  // Without a view there is no model to take names from, and this share falls to GoodText, which
  // then has 70 percent instead of 40.
  if (choice < 60 && app.HasViewPort()) return KnownText(dice_, app.ViewPorts().First()->Model());
  return GoodText(dice_, present);
}

void Monkey::Fill(const DialogDriver& dialog, int field, const std::string& text) {
  AnnounceIn(dialog, "type in " + std::to_string(field) + " \"" + text + '"');
  dialog.SetText(field, text);
}

void Monkey::Click(const DialogDriver& dialog, platform::Id button) {
  AnnounceIn(dialog, "click " + std::to_string(button.value) + ' ' + dialog.Text(button));
  dialog.Click(button);
}

// A refusal leaves the caret in the field at fault; a disabled OK mostly waits for an empty one.
void Monkey::Accept(const DialogDriver& dialog) {
  // The first attempt leaves a filled field alone and only fills an empty one. Later attempts
  // follow a refusal, so they replace the text in the focused field, or fiddle elsewhere if the
  // focus is not in a text field.
  for (int attempt = 0; attempt < kTriesToAccept && dialog.IsOpen(); ++attempt) {
    const Window focused = platform::GetFocusedControl(dialog.GetWindow());
    const std::string present = platform::GetTitle(focused);
    if (TakesText(focused) && IsUsable(dialog, GetControlId(focused)) &&
        (attempt > 0 || present.empty())) {
      Fill(dialog, GetControlId(focused), attempt > 0 ? GoodText(dice_, present) : AnyText({}));
    } else if (attempt > 0) {
      Fiddle(dialog);
    }
    // Asked after the typing, since that may have enabled OK.
    if (IsUsable(dialog, kOkId)) Click(dialog, kOkId);
  }
}

// Of four rolls one takes the close box, two take Cancel and one Escape. Where Cancel cannot be
// used, its rolls go to Escape too.
void Monkey::Dismiss(const DialogDriver& dialog) {
  for (int attempt = 0; attempt < kTriesToDismiss && dialog.IsOpen(); ++attempt) {
    const int choice = dice_.Below(4);
    if (choice == 0) {
      AnnounceIn(dialog, "close box");
      dialog.ClickCloseBox();
    } else if (choice > 1 && IsUsable(dialog, kCancelId)) {
      Click(dialog, kCancelId);
    } else {
      Press(Key::Escape);
    }
  }
}

}  // namespace varnolt

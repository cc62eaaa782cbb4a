/*
 * Edits the preferences in a private copy, prefs_, and stores it in ThePrefs on OK. Check boxes
 * and view type buttons change the copy at once in Command, margins reach it in Validate, and text
 * sizes only in End. Colours take another path: ComponentColorDlg changes the live table, so End
 * has to put it back when the dialog is not accepted.
 */
#include "dialogs/preferences/prefs_dlg.h"

#include <array>

#include "dialogs/common/refusal.h"
#include "dialogs/preferences/component_color_dlg.h"
#include "dialogs/preferences/page_margins.h"
#include "dialogs/preferences/tree_spacing_dlg.h"
#include "model/foundation/format.h"

namespace varnolt {
namespace {

using namespace prefs_item;

struct OptionBox {
  int id;
  // A pointer to member, so that one loop can show or toggle the option in whichever record it is
  // applied to.
  bool PrefsRecord::*option;
};

constexpr std::array<OptionBox, 8> kOptionBoxes{{
    {kSavePreferences, &PrefsRecord::savePreferences},
    {kLargeShelf, &PrefsRecord::largeShelf},
    {kMaximizeFrame, &PrefsRecord::maximizeFrame},
    {kCaseSensitive, &PrefsRecord::caseSensitive},
    {kMaximizeViews, &PrefsRecord::maximizeNewViews},
    {kFullView, &PrefsRecord::fullView},
    {kOmitStart, &PrefsRecord::omitStartTag},
    {kOmitEnd, &PrefsRecord::omitEndTag},
}};

struct ViewTypeButton {
  int id;
  ViewType type;
};

constexpr std::array<ViewTypeButton, 3> kViewTypeButtons{{
    {kHorizontalTree, ViewType::HorizontalTree},
    {kVerticalTree, ViewType::VerticalTree},
    {kIndentedList, ViewType::IndentedList},
}};

}  // namespace

void PrefsDlg::Init() {
  topMargin_.Set(Format("%.2f", double{prefs_.topMargin}));
  leftMargin_.Set(Format("%.2f", double{prefs_.leftMargin}));
  ShowChoices();
}

// Sets every box and button from prefs_, which is how choosing one view type clears the mark on
// the others.
void PrefsDlg::ShowChoices() {
  for (const auto [id, option] : kOptionBoxes) Item(id).CheckBox(prefs_.*option);
  for (const auto [id, type] : kViewTypeButtons) Item(id).CheckBox(prefs_.newViewType == type);
}

// An id that is in neither table and opens no dialog changes nothing; the controls are merely
// shown again.
void PrefsDlg::Command(int id) {
  if (id == kColor) ComponentColorDlg::Run();
  if (id == kTreeSpacing) RunDialog<TreeSpacingDlg>();
  for (const auto [box, option] : kOptionBoxes) {
    if (id == box) prefs_.*option = !(prefs_.*option);
  }
  for (const auto [button, type] : kViewTypeButtons) {
    if (id == button) prefs_.newViewType = type;
  }
  ShowChoices();
}

bool PrefsDlg::Validate() {
  if (!ValidateAll()) return false;
  // Equal sizes are allowed.
  if (minTextSize_.Value() > maxTextSize_.Value()) return Refuse(StringId::MinimumAboveMaximum);

  const std::optional<float> top = ParseMargin(topMargin_.Text());
  const std::optional<float> left = ParseMargin(leftMargin_.Text());
  // MarginFault gives None only if both margins hold a number, which is what makes the
  // dereferences below valid. Neither margin is stored unless both pass.
  if (const StringId fault = MarginFault(top, left); fault != StringId::None) return Refuse(fault);
  prefs_.topMargin = *top;
  prefs_.leftMargin = *left;
  return true;
}

void PrefsDlg::End(EndCode code) {
  if (code != EndCode::Ok) {
    ScreenTreeColors() = colorsBefore_;
    return;
  }
  prefs_.minTextSize = minTextSize_.Value();
  prefs_.maxTextSize = maxTextSize_.Value();
  // prefs_ was copied when the dialog opened, so without this line the assignment below would
  // bring back the custom colours of that time.
  prefs_.customColors = ThePrefs.customColors;  // the colour dialog stores them itself
  ThePrefs = prefs_;
}

}  // namespace varnolt

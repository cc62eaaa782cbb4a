/*
 * Runs the platform's colour chooser on the tree colours and the custom colours, and stores the
 * answer in the live tables. Components carry no key: they go out in the order of ScreenTreeColors
 * and are written back by position. If the chooser gives no answer, nothing is changed.
 */
#include "dialogs/preferences/component_color_dlg.h"

#include <algorithm>

#include "platform/gui/dialog.h"
#include "resources/dialog_id.h"
#include "resources/dialogs/preferences.h"
#include "views/layout/tree_style.h"
#include "views/prefs.h"

namespace varnolt {
namespace {

using platform::Color;
using platform::ColorChoice;

ColorChoice PresentColors() {
  ColorChoice choice{.dialogId = static_cast<int>(DialogId::Color),
                     .listId = color_item::kComponents,
                     .caption = "Color"};
  // The position doubles as the TreeColor value, so the table must keep the order of that
  // enumeration or names would go with the wrong colours.
  for (int index = 0; const Color color : ScreenTreeColors()) {
    const std::string_view name = GetTreeColorName(static_cast<TreeColor>(index++));
    choice.components.push_back({std::string(name), color});
  }
  std::ranges::transform(ThePrefs.customColors, choice.customColors.begin(), Color::FromRgb);
  return choice;
}

}  // namespace

bool ComponentColorDlg::Run() {
  const std::optional<ColorChoice> choice = platform::ChooseColors(PresentColors());
  if (!choice) return false;
  // Copies one colour per component without a bounds check, so the answer must not hold more
  // components than the table.
  std::ranges::transform(choice->components, ScreenTreeColors().begin(),
                         &ColorChoice::Component::color);
  std::ranges::transform(choice->customColors, ThePrefs.customColors.begin(), &Color::Rgb);
  return true;
}

}  // namespace varnolt

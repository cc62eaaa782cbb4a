#pragma once

#include <string>

#include "platform/gui/dialog_template.h"

// The controls and pieces that give all dialogs one look.
namespace varnolt {

// These ids mean the same in every dialog that has them.
namespace common_item {
inline constexpr int kDatabase = 27;
inline constexpr int kBrowse = 28;
inline constexpr int kSummary = 31;
}  // namespace common_item

namespace summary_item {
inline constexpr int kText = 329;
}

// A field for a name or a title, and one for a number.
platform::DialogItem NameEdit(platform::Id id);
platform::DialogItem NumberEdit(platform::Id id);

platform::DialogItem SummaryButton();
platform::DialogItem DatabaseButton();  // disabled

// A dialog's last row: OK, Cancel and Help at the right, and any further buttons at the left.
template <typename... Items>
platform::DialogItem ClosingButtons(Items... further) {
  using namespace platform::templates;
  return Buttons(std::move(further)..., Spacer(), Ok(), Cancel(), Help());
}

// Two lists under their labels, and the one scroll bar that serves both.
platform::DialogItem SideBySideLists(std::string leftLabel, platform::Id left,
                                     std::string rightLabel, platform::Id right, platform::Id bar,
                                     int rows);

}  // namespace varnolt

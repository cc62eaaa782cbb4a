#pragma once

#include <cstddef>

#include "framework/data_dlg_win.h"
#include "resources/strings.h"

namespace varnolt {

// What the dialogs' fields hold of a name or a title.
inline constexpr std::size_t kLongestName = 64;

// What the field for a stored text now says. A text too long for its field, such as a title that
// the model made up, stays whole unless the user has changed it.
inline String EditedText(const StringValue& field, const String& stored) {
  return field.Text() == CutText(stored, field.MaxLength()) ? stored : field.Text();
}

// Says so in the caption, and takes OK away.
inline void MarkReadOnly(DlgWin& dialog) {
  dialog.SetTitle(dialog.GetTitle() + "        " + ResourceText(StringId::ReadOnlyCannotEdit));
  dialog.Item(kOkButton).Disable();
}

}  // namespace varnolt

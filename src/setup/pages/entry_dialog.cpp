/*
 * Copies the fields into entries_ when the page ends with Ok, while its window still exists.
 */
#include "setup/pages/entry_dialog.h"

#include "platform/gui/window.h"

namespace vtdsetup {

void EntryDialog::OnOK() {
  for (int i = 0; i < kEntryCount; ++i) {
    entries_[i] = platform::GetTitle(Item(control::kFirstEntry + i));
  }
  EndWith(Result::Ok);
}

}  // namespace vtdsetup

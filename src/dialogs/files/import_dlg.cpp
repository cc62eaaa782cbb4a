/*
 * Carries two optional flags between the caller and their check boxes. Init shows a box only where
 * there is a flag, Command flips it by hand, and End writes the states back on OK alone. Only
 * pointers are held, so the caller's flags must outlive the dialog.
 */
#include "dialogs/files/import_dlg.h"

#include "framework/task_win.h"

namespace varnolt {
namespace {

constexpr int kHelpContext = 101;

}  // namespace

ImportDlg::ImportDlg(String& path, FormTexts& texts, bool* firstOption, bool* secondOption)
    : TransferDlg(StringId::Import, StringId::ImportFormKey, FileNeed::Existing, path, texts),
      options_{{{transfer_item::kImportFirstOption, firstOption},
                {transfer_item::kImportSecondOption, secondOption}}} {}

void ImportDlg::Init() {
  TransferDlg::Init();
  for (const auto& [checkBox, flag] : options_) {
    if (flag) OfferOption(checkBox, *flag);
  }
}

void ImportDlg::Command(int id) {
  for (const auto& [checkBox, flag] : options_) {
    if (flag != nullptr && id == checkBox) Item(id).CheckBox(!Item(id).IsChecked());
  }
}

void ImportDlg::End(EndCode code) {
  if (code != EndCode::Ok) return;
  for (const auto& [checkBox, flag] : options_) {
    if (flag) *flag = Item(checkBox).IsChecked();
  }
}

void ImportDlg::Help() { ShowHelp(platform::HelpCommand::Context, kHelpContext); }

}  // namespace varnolt

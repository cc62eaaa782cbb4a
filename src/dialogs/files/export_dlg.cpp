#include "dialogs/files/export_dlg.h"

#include "framework/task_win.h"

namespace varnolt {
namespace {

using transfer_item::kExportFirstOption;
using transfer_item::kExportSecondOption;

constexpr int kHelpContext = 102;

}  // namespace

ExportDlg::ExportDlg(String& path, FormTexts& texts, bool& firstOption, bool& secondOption)
    : TransferDlg(StringId::Export, StringId::ExportFormKey, FileNeed::New, path, texts),
      firstOption_(firstOption),
      secondOption_(secondOption) {}

void ExportDlg::Init() {
  TransferDlg::Init();
  OfferOption(kExportFirstOption, firstOption_);
  OfferOption(kExportSecondOption, secondOption_);
}

void ExportDlg::Command(int id) {
  if (id != kExportFirstOption && id != kExportSecondOption) return;
  bool& option = id == kExportFirstOption ? firstOption_ : secondOption_;
  option = !option;
  Item(id).CheckBox(option);
}

void ExportDlg::Help() { ShowHelp(platform::HelpCommand::Context, kHelpContext); }

}  // namespace varnolt

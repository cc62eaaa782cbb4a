/*
 * Ties a file chooser to a list of forms. ReadForms fills the form list and forms_ in step, so
 * that one index serves both, and ApplyForm hands the chosen form's texts to the caller at once,
 * not on OK.
 */
#include "dialogs/files/transfer_dlg.h"

namespace varnolt {
namespace {

enum FormField { kFormName, kPatterns, kThird, kFourth, kFormFields };

}  // namespace

TransferDlg::TransferDlg(StringId name, StringId formKey, FileNeed need, String& path,
                         FormTexts& texts)
    : FileDlg(
          {.templateId = DialogId::ImportExport, .title = LoadResourceString(name), .need = need},
          path),
      section_(name),
      formKey_(formKey),
      texts_(texts) {}

void TransferDlg::Init() {
  SetResultPath(platform::JoinPath(section_.Directory(), kAllFiles));
  FileDlg::Init();
  AddFilter(kAllFiles);
  ReadForms();
  if (forms_.empty()) return;
  // ApplyForm indexes forms_ with this value, so an empty list has to return before this point.
  form_.SetRange(0, formList_.ListCount() - 1);
  ApplyForm();
}

// The keys are numbered from 0, and the first gap ends them.
void TransferDlg::ReadForms() {
  for (int number = 0;; ++number) {
    const String form = section_.Read(LoadResourceString(formKey_) + String::Number(number));
    if (form.IsEmpty()) return;
    StringList fields = form.Split(",", kFormFields);
    // Pads a short entry: "a,*.txt" gets two empty texts, and the indexes below stay in range.
    fields.resize(kFormFields);
    formList_.ListAppend(fields[kFormName]);
    AddFilter(fields[kPatterns]);
    forms_.push_back({fields[kThird], fields[kFourth]});
  }
}

void TransferDlg::ApplyForm() {
  texts_ = forms_[form_.Value()];
  // Form 0 goes with filter row 1.
  SelectFilter(form_.Value() + 1);  // behind the row for all files
}

void TransferDlg::FieldChanged(int id) {
  if (id == formList_.Id()) return ApplyForm();
  FileDlg::FieldChanged(id);
}

bool TransferDlg::Validate() {
  if (!FileDlg::Validate() || forms_.empty()) return false;
  // Stored here, because ImportDlg overrides End without calling a base version.
  section_.SetDirectory(CurrentDirectory());
  return true;
}

void TransferDlg::OfferOption(int checkBox, bool checked) {
  Control option = Item(checkBox);
  option.Show();
  option.Enable();
  option.CheckBox(checked);
}

}  // namespace varnolt

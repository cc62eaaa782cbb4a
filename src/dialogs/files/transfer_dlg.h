#pragma once

#include <vector>

#include "dialogs/files/file_dlg.h"
#include "dialogs/files/profile_section.h"

namespace varnolt {

// The last two fields of a form, whose meaning is the caller's business.
struct FormTexts {
  String third;
  String fourth;

  bool operator==(const FormTexts&) const = default;
};

// What Import and Export share: a file is chosen together with a form, one of the formats that the
// profile file lists as "name,patterns,third,fourth". The dialog starts where it was last left.
class TransferDlg : public FileDlg {
 protected:
  // `name` is both the caption and the profile section. `texts` follows the selected form.
  TransferDlg(StringId name, StringId formKey, FileNeed need, String& path, FormTexts& texts);

  void Init() override;
  // Without a form, no file is accepted.
  bool Validate() override;
  void FieldChanged(int id) override;

  void OfferOption(int checkBox, bool checked);

 private:
  void ReadForms();
  void ApplyForm();

  ProfileSection section_;
  StringId formKey_;
  FormTexts& texts_;
  std::vector<FormTexts> forms_;
  IntValue form_{Values(), kNoRow, kNoRow, kNoRow};
  ListIndexBinding formList_{form_, transfer_item::kForms};
};

}  // namespace varnolt

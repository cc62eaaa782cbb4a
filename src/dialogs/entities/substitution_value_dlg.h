#pragma once

#include "dialogs/common/long_text_dlg.h"
#include "resources/dialogs/entities.h"

namespace varnolt {

// Room for a value that is long or has several lines. `text` changes on OK.
class SubstitutionValueDlg : public LongTextDlg {
 public:
  SubstitutionValueDlg(String& text, bool readOnly)
      : LongTextDlg(DialogId::SubstitutionValue, substitution_value_item::kValueText, readOnly),
        text_(text) {}

 private:
  String StartingText() const override { return text_; }
  void StoreText(const String& text) override { text_ = text; }

  String& text_;
};

}  // namespace varnolt

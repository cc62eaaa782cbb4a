#pragma once

#include <memory>

#include "dialogs/common/declaration_fields.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"
#include "resources/dialogs/attributes.h"

namespace varnolt {

// Edits one of a model's data types. Nothing changes until OK. If `dataType` is null, OK adds a new
// one to the model and points it there.
class DataTypeDlg : public DataDlgWin {
 public:
  DataTypeDlg(Model& model, DataType*& dataType);

 private:
  // An identifier's field, and the check box that declares it.
  struct Identifier {
    Identifier(DataDlgWin& dialog, ControlId boxId, ControlId fieldId);

    void Show(bool declared, std::string_view value);
    // Empties the field either way.
    void Toggle() { Show(!box.IsChecked(), {}); }

    Control box;
    StringValue text;
    TextBinding field;
  };

  void Init() override;
  void Command(int id) override;
  bool Validate() override;
  void End(EndCode code) override;

  bool IsAnother(const DataType* found) const { return found && found != dataType_; }
  void StoreIdentifiers();

  Model& model_;
  DataType*& dataType_;
  std::unique_ptr<DataType> copy_ = std::make_unique<DataType>();

  StringValue name_{Values(), kLongestName};
  StringValue title_{Values(), kLongestName};
  TextBinding nameField_{name_, data_type_item::kName};
  TextBinding titleField_{title_, data_type_item::kTitle};
  Identifier system_{*this, data_type_item::kHasSystemId, data_type_item::kSystemId};
  Identifier public_{*this, data_type_item::kHasPublicId, data_type_item::kPublicId};
};

}  // namespace varnolt

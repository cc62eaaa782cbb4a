#pragma once

#include "dialogs/common/declaration_pane.h"
#include "framework/data_dlg_win.h"
#include "views/database.h"

namespace varnolt {

// Lists a model's data types by name, to create, edit and delete them and to open their attribute
// lists. Every change is made at once, beyond the reach of Undo.
class DataTypesDlg : public DataDlgWin {
 public:
  DataTypesDlg(Model& model, const Database* database);

  // The selected data type, also after the dialog has ended; or null.
  DataType* Current() const { return pane_.Selected(); }

 private:
  void Init() override;
  void FieldChanged(int id) override;
  void Command(int id) override;
  void End(EndCode code) override;

  void Refill(const DataType* toSelect);
  void UpdateButtons();

  // Null makes a new one.
  void Open(DataType* dataType);
  void Delete(DataType& dataType);
  void TakeFromDatabase();

  Model& model_;
  const Database* database_;
  DeclarationPane<DataType> pane_;
};

}  // namespace varnolt

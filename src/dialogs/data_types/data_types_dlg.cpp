/*
 * Keeps a sorted list of the model's data types and the buttons that act on the selected one.
 * Creating, editing, deleting and taking from the database change the model first and then go
 * through Refill, which rebuilds the rows from the model. Refill ends in UpdateButtons, so the
 * buttons follow the new selection.
 */
#include "dialogs/data_types/data_types_dlg.h"

#include "dialogs/attributes/att_list_dlg.h"
#include "dialogs/common/modified_mark.h"
#include "dialogs/data_types/data_type_dlg.h"
#include "dialogs/database/db_browse_dlg.h"
#include "platform/gui/application.h"
#include "resources/dialogs/attributes.h"
#include "resources/dialogs/common.h"
#include "views/app_services.h"

namespace varnolt {

using namespace data_types_item;
using common_item::kDatabase;

DataTypesDlg::DataTypesDlg(Model& model, const Database* database)
    : DataDlgWin(DialogId::EditDataTypes),
      model_(model),
      database_(database),
      pane_(*this, kNames, kTitles, kScrollBar, SpareRow::BeforeFirst) {}

void DataTypesDlg::Init() {
  Item(kDatabase).Enable(database_ != nullptr);
  Refill(nullptr);
}

void DataTypesDlg::Refill(const DataType* toSelect) {
  pane_.Clear();
  for (DataType* dataType : model_.DataTypes()) {
    pane_.Insert(pane_.SortedRow(dataType->Name()), *dataType);
  }
  pane_.Select(toSelect);
  UpdateButtons();
}

void DataTypesDlg::UpdateButtons() {
  const bool selected = Current() != nullptr;
  // Stays false with nothing selected, so Edit is then the button shown, though disabled.
  const bool readOnly = selected && Current()->IsReadOnly();
  Item(kAttributes).Enable(selected);
  Item(kDelete).Enable(selected);
  Item(kEdit).Enable(selected && !readOnly);
  Item(kRead).Enable(readOnly);
  Item(readOnly ? kEdit : kRead).Hide();
  Item(readOnly ? kRead : kEdit).Show();
}

void DataTypesDlg::FieldChanged(int /*id*/) { UpdateButtons(); }

void DataTypesDlg::Command(int id) {
  // These two come before the selection test because they work without a selection.
  if (id == kNew) return Open(nullptr);
  if (id == kDatabase) return TakeFromDatabase();
  DataType* current = Current();
  if (!current) return;
  switch (id) {
    case kRead:
    case kEdit: Open(current); break;
    case kDelete: Delete(*current); break;
    case kAttributes: RunDialog<AttListDlg>(model_, *current); break;
    default: break;
  }
}

void DataTypesDlg::Open(DataType* dataType) {
  if (!dataType) pane_.SelectRow(kNoRow);
  // The dialog takes this pointer by reference: for a new type, OK sets it and Refill selects the
  // type, while Cancel leaves it null and nothing is selected.
  RunDialog<DataTypeDlg>(model_, dataType);
  Refill(dataType);
}

void DataTypesDlg::Delete(DataType& dataType) {
  // The Delete button stays enabled for a read-only type, so the refusal happens here.
  if (dataType.IsReadOnly()) {
    platform::Beep();
    TheApp().SetStatus(StringId::ReadOnlyCannotDelete, false);
    return;
  }
  model_.RemoveDataType(dataType);
  Refill(nullptr);
}

void DataTypesDlg::TakeFromDatabase() {
  if (const DataType* taken = TakeDataTypeFromDatabase(model_, database_)) Refill(taken);
}

void DataTypesDlg::End(EndCode /*code*/) { ShowModifiedMark(model_); }

}  // namespace varnolt

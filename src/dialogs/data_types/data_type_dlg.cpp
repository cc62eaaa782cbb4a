/*
 * Edits a data type through a working copy, so that the model changes only in End. Init shows the
 * copy in the controls, Validate checks the texts and writes them to the copy, and End either
 * replaces the existing data type or adds a new one.
 */
#include "dialogs/data_types/data_type_dlg.h"

#include <utility>

#include "dialogs/common/refusal.h"
#include "dialogs/common/summary_dlg.h"
#include "model/foundation/format.h"
#include "model/foundation/valid_name.h"
#include "resources/dialogs/common.h"

namespace varnolt {
namespace {

using namespace data_type_item;

constexpr std::size_t kLongestIdentifier = 240;

// An empty text is blank too, but one with a tab is not.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

DataTypeDlg::Identifier::Identifier(DataDlgWin& dialog, ControlId boxId, ControlId fieldId)
    : box(dialog, boxId), text(dialog.Values(), kLongestIdentifier), field(text, fieldId) {}

void DataTypeDlg::Identifier::Show(bool declared, std::string_view value) {
  box.CheckBox(declared);
  text.Set(value);
  field.Enable(declared);
}

DataTypeDlg::DataTypeDlg(Model& model, DataType*& dataType)
    : DataDlgWin(DialogId::DataType), model_(model), dataType_(dataType) {
  if (dataType) {
    // The first argument is overwritten with the second: here the copy takes the contents of the
    // data type, and in End it goes the other way.
    model.ReplaceDataType(*copy_, *dataType);
  } else {
    copy_->SetSystemId({});
  }
}

void DataTypeDlg::Init() {
  name_.Set(copy_->Name());
  title_.Set(copy_->Title());
  system_.Show(copy_->HasSystemId(), copy_->SystemId());
  public_.Show(copy_->HasPublicId(), copy_->PublicId());

  if (!dataType_ || !dataType_->IsReadOnly()) return;
  MarkReadOnly(*this);
  for (const int id : {kName, kTitle, kHasSystemId, kSystemId, kHasPublicId, kPublicId}) {
    Item(id).Disable();
  }
}

void DataTypeDlg::Command(int id) {
  switch (id) {
    case kHasSystemId: system_.Toggle(); break;
    case kHasPublicId: public_.Toggle(); break;
    case common_item::kSummary: EditSummaryOfCopy(*copy_, StringId::DataTypeSummary); break;
    default: break;
  }
}

bool DataTypeDlg::Validate() {
  if (!ValidateAll()) return false;
  // The checks come before the first write to the copy. EditedText needs the stored texts
  // unchanged to tell whether the user edited a field, also on a second try after a refusal.
  const String name = EditedText(name_, copy_->Name());
  // A title of nothing but spaces becomes the name, which must then pass the title check as well.
  const String title = IsBlank(title_.Text()) ? name : EditedText(title_, copy_->Title());
  if (IsAnother(model_.FindDataTypeByTitle(title))) {
    return Refuse(Format(StringId::DataTypeTitleExists, title), titleField_);
  }
  if (!IsSgmlName(name)) return RefuseQuietly(StringId::InvalidName, nameField_);
  if (IsAnother(model_.FindDataType(name))) {
    return RefuseQuietly(Format(StringId::DataTypeNameExists, name), nameField_);
  }
  copy_->SetName(name);
  copy_->SetTitle(title);
  StoreIdentifiers();
  return true;
}

void DataTypeDlg::StoreIdentifiers() {
  copy_->SetSystemId(EditedText(system_.text, copy_->SystemId()));
  copy_->SetPublicId(EditedText(public_.text, copy_->PublicId()));
  // An unchecked box wins over text left in its grayed field. Unlike ExternalIdFields, an empty
  // field does not clear the identifier while its box is checked.
  if (!system_.box.IsChecked()) copy_->ClearSystemId();
  if (!public_.box.IsChecked()) copy_->ClearPublicId();
}

void DataTypeDlg::End(EndCode code) {
  if (code != EndCode::Ok) return;
  if (dataType_) {
    if (!model_.ReplaceDataType(*dataType_, *copy_)) Refuse(StringId::ErrorModifyingNotation);
  } else {
    // Ownership goes to the model, so copy_ must not be used after this. If adding fails,
    // dataType_ stays null.
    dataType_ = model_.AddDataType(std::move(copy_));
    if (!dataType_) Refuse(StringId::ErrorAddingNotation);
  }
}

}  // namespace varnolt

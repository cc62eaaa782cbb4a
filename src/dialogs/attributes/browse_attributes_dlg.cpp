/*
 * Fills two lists with names and titles from either the model or the database, and turns the
 * picked row into an attribute of the model. ShowSource refills the lists on each switch,
 * OnControl records the picked row, and Validate looks up its title in the source that is showing.
 */
#include "dialogs/attributes/browse_attributes_dlg.h"

#include "platform/gui/application.h"
#include "resources/dialogs/attributes.h"
#include "resources/dialogs/common.h"
#include "resources/strings.h"
#include "views/app_services.h"

namespace varnolt {

using namespace browse_attributes_item;
using common_item::kDatabase;

BrowseAttributesDlg::BrowseAttributesDlg(Model& model, const Database* database)
    : DataDlgWin(DialogId::BrowseAttributes),
      model_(model),
      database_(database),
      lists_(*this, kNames, kTitles, kScrollBar, kVisibleRows) {}

void BrowseAttributesDlg::Init() {
  Item(kDatabase).Enable(database_ != nullptr);
  ShowSource();
}

void BrowseAttributesDlg::ShowSource() {
  Item(kDatabase).SetTitle(
      ResourceText(inDatabase_ ? StringId::ModelButton : StringId::DatabaseButton));
  platform::ShowWaitCursor();
  lists_.Clear();
  // A row number means nothing once the lists are refilled, so the pick is dropped with them.
  chosenRow_ = kNoRow;
  if (inDatabase_) {
    for (const auto& [name, title] : database_->Attributes()) {
      if (!model_.FindAttributeByTitle(title)) lists_.InsertSorted(name, title);
    }
  } else {
    for (const Attribute* attribute : model_.Attributes()) {
      lists_.InsertSorted(attribute->Name(), attribute->Title());
    }
  }
}

void BrowseAttributesDlg::OnControl(int id, const ControlInfo& info) {
  lists_.OnControl(id, info);
  // Runs after the lists have handled the event. Scroll bar events have another id, so the
  // recorded row survives the loss of the selection.
  if (id == kNames || id == kTitles) chosenRow_ = Item(id).ListGetSelIndex();
  DataDlgWin::OnControl(id, info);
}

void BrowseAttributesDlg::Command(int id) {
  if (id != kDatabase || !database_) return;
  inDatabase_ = !inDatabase_;
  ShowSource();
}

bool BrowseAttributesDlg::Validate() {
  if (chosenRow_ == kNoRow) {
    TheApp().SetStatus(StringId::SelectAnAttribute, false);
    return false;
  }
  // Both lookups go by title, so the text comes from the right list. It has the same row numbers
  // as the left, because InsertSorted adds to both.
  const String title = lists_.Right().ListGetElt(chosenRow_);
  choice_ =
      inDatabase_ ? database_->FetchAttribute(title, model_) : model_.FindAttributeByTitle(title);
  if (!choice_) platform::Beep();
  return choice_ != nullptr;
}

Attribute* BrowseAttributes(Model& model) {
  BrowseAttributesDlg dialog(model, TheApp().Database());
  dialog.Run();
  if (!dialog.IsCreated()) TheApp().SetStatus(StringId::CannotShowDialog, true);
  return dialog.Choice();
}

}  // namespace varnolt

/*
 * Shows names and titles from the model or the database and returns the one picked. ShowSource
 * refills the lists from Entries for the source that inDatabase_ tells, and Command flips that
 * flag. Validate takes the selected name, first copying its definition into the model if it comes
 * from the database, and Pick hands it back after OK. The flag becomes true only with a database,
 * so code that depends on it uses the pointer without a test.
 */
#include "dialogs/elements/browse_elements_dlg.h"

#include "dialogs/elements/names.h"
#include "platform/gui/application.h"
#include "resources/dialogs/common.h"
#include "resources/dialogs/elements.h"
#include "resources/strings.h"
#include "views/app_services.h"

namespace varnolt {

using namespace browse_item;
using common_item::kDatabase;

BrowseElementsDlg::BrowseElementsDlg(Model& model, NodeCategory category, const Database* database,
                                     DialogId templateId)
    : DataDlgWin(templateId),
      model_(model),
      category_(category),
      database_(database),
      lists_(*this, kNames, kTitles, kScrollBar, kVisibleRows) {}

std::optional<String> BrowseElementsDlg::Pick() {
  if (Run() == EndCode::Ok) return choice_;
  // A cancelled dialog ends quietly; only one whose window is not there is reported.
  if (!IsCreated()) TheApp().SetStatus(StringId::CannotShowDialog, true);
  return std::nullopt;
}

void BrowseElementsDlg::Init() {
  const bool elements = category_ == NodeCategory::Element;
  SetTitle(GetTitle() +
           ResourceText(elements ? StringId::ElementsCaption : StringId::NamedGroupsCaption));
  Item(kDatabase).Enable(database_ != nullptr);
  ShowSource();
}

void BrowseElementsDlg::ShowSource() {
  // The button names the source it would switch to, not the one on show.
  Item(kDatabase).SetTitle(
      ResourceText(inDatabase_ ? StringId::ModelButton : StringId::DatabaseButton));
  platform::ShowWaitCursor();
  lists_.Clear();
  for (const auto& [name, title] : Entries()) {
    const std::string_view shown = WithoutGroupPrefix(name);
    // A group whose name is nothing but its prefix has no name to show.
    if (!shown.empty()) lists_.InsertSorted(shown, title);
  }
  lists_.SelectRow(0);
}

std::vector<Database::Entry> BrowseElementsDlg::Entries() const {
  std::vector<Database::Entry> entries;
  if (inDatabase_) {
    entries = database_->Definitions(category_);
    std::erase_if(entries, [this](const Database::Entry& entry) {
      const ElementNode* own = model_.FindDefinition(entry.name);
      // A definition that the model holds without content still counts as missing, so the database
      // can supply it.
      return own && own->HasContent();
    });
  } else {
    for (const ElementNode* definition : model_.Definitions()) {
      if (definition->Category() != category_) continue;
      entries.push_back({definition->Name(), definition->Title()});
    }
  }
  return entries;
}

void BrowseElementsDlg::OnControl(int id, const ControlInfo& info) {
  lists_.OnControl(id, info);
  DataDlgWin::OnControl(id, info);
}

void BrowseElementsDlg::Command(int id) {
  if (id != kDatabase || !database_) return;
  inDatabase_ = !inDatabase_;
  ShowSource();
}

void BrowseElementsDlg::DoubleClick(int /*id*/) { EndIfValid(); }

bool BrowseElementsDlg::Validate() {
  const String name = lists_.Left().ListGetFirstSel();
  if (name.IsEmpty()) {
    TheApp().SetStatus(StringId::SelectAnElement, false);
    return false;
  }
  // choice_ is set only after a fetch that worked; a failed one keeps the dialog open.
  if (inDatabase_ && !FetchFromDatabase(name)) return false;
  choice_ = name;
  return true;
}

bool BrowseElementsDlg::FetchFromDatabase(std::string_view name) {
  // Fetching into a separate model keeps a failed fetch out of model_.
  Model fetched;
  if (!database_->FetchDefinition(FullName(category_, name), fetched)) {
    platform::Beep();
    return false;
  }
  model_.CopyDefinitionsFrom(fetched);
  return true;
}

std::optional<String> BrowseElements(Model& model, NodeCategory category) {
  return BrowseElementsDlg(model, category, TheApp().Database()).Pick();
}

}  // namespace varnolt

#pragma once

#include <optional>
#include <vector>

#include "dialogs/common/twin_lists.h"
#include "framework/data_dlg_win.h"
#include "views/database.h"

namespace varnolt {

// Lists a model's elements or its named groups by name, with their titles, to have one picked.
// With a database it can list instead those of the database that the model has yet to define.
class BrowseElementsDlg : public DataDlgWin {
 public:
  BrowseElementsDlg(Model& model, NodeCategory category, const Database* database,
                    DialogId templateId = DialogId::BrowseElements);

  // Runs the dialog, and returns the name picked, if any: a named group's without its "%".
  std::optional<String> Pick();

 private:
  void Init() override;
  void OnControl(int id, const ControlInfo& info) override;
  void Command(int id) override;
  void DoubleClick(int id) override;
  bool Validate() override;

  // Labels the button that switches between the model and the database, and fills the lists.
  void ShowSource();
  std::vector<Database::Entry> Entries() const;
  bool FetchFromDatabase(std::string_view name);

  Model& model_;
  NodeCategory category_;
  const Database* database_;
  bool inDatabase_ = false;
  TwinLists lists_;
  String choice_;
};

// Has one picked, with the application's database.
std::optional<String> BrowseElements(Model& model, NodeCategory category);

}  // namespace varnolt

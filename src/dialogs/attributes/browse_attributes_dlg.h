#pragma once

#include "dialogs/common/twin_lists.h"
#include "framework/data_dlg_win.h"
#include "views/database.h"

namespace varnolt {

// Lists a model's attributes by name, with their titles, to have one picked. With a database it can
// list instead those of the database whose titles the model lacks, and copies the one picked.
class BrowseAttributesDlg : public DataDlgWin {
 public:
  BrowseAttributesDlg(Model& model, const Database* database);

  // One of the model's attributes after OK, else null.
  Attribute* Choice() const { return choice_; }

 private:
  void Init() override;
  void OnControl(int id, const ControlInfo& info) override;
  void Command(int id) override;
  bool Validate() override;

  // Labels the button that switches between the model and the database, and fills the lists.
  void ShowSource();

  Model& model_;
  const Database* database_;
  bool inDatabase_ = false;
  TwinLists lists_;
  int chosenRow_ = kNoRow;  // outlasts the selection, which scrolling takes away
  Attribute* choice_ = nullptr;
};

// Runs the dialog with the application's database. Returns the choice, or null.
Attribute* BrowseAttributes(Model& model);

}  // namespace varnolt

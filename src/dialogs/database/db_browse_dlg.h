#pragma once

#include "dialogs/common/declaration_pane.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"
#include "views/database.h"

namespace varnolt {

// Offers those declarations of a database whose name and title the model does not have yet. On OK
// `pickedTitle` receives the title of one. Without a database there is nothing to pick.
class DbBrowseDlg : public DataDlgWin {
 public:
  DbBrowseDlg(const Model& model, const Database* database, DeclarationKind kind,
              String& pickedTitle);

 private:
  void Init() override;
  bool Validate() override;

  bool ModelHas(const Database::Entry& entry) const;

  const Model& model_;
  const Database* database_;
  DeclarationKind kind_;
  String& pickedTitle_;
  NameTitlePane pane_;
};

// Each runs the dialog and fetches what was picked. The result is the model's new declaration, or
// null.
Entity* TakeInsertionFromDatabase(Model& model, const Database* database);
Entity* TakeSubstitutionFromDatabase(Model& model, const Database* database);
DataType* TakeDataTypeFromDatabase(Model& model, const Database* database);

}  // namespace varnolt

#pragma once

#include <functional>
#include <string_view>

#include "framework/data_dlg_win.h"
#include "resources/dialogs/model.h"
#include "views/database.h"

namespace varnolt {

// Where a model can be saved.
struct SaveDestinations {
  std::function<bool(Model&)> saveToFile;
  Database* database = nullptr;
};

// The question before a modified model's last view closes. It ends with Ok once the model has been
// saved, with No to discard the changes, and with Cancel to keep the view.
class SaveChangesDlg : public DataDlgWin {
 public:
  SaveChangesDlg(Model& model, SaveDestinations destinations);

 private:
  void Init() override;
  bool Validate() override;
  void End(EndCode code) override;

  void ShowPath();
  bool SavesToFile() const { return destination_.Value() == save_item::kToFile; }

  Model& model_;
  SaveDestinations destinations_;
  IntValue destination_{Values(), save_item::kToFile, save_item::kToDatabase, save_item::kToFile};
  ButtonBinding toFile_{destination_, save_item::kToFile, save_item::kToFile};
  ButtonBinding toDatabase_{destination_, save_item::kToDatabase, save_item::kToDatabase};
};

// Puts "..." for as many leading folders as it takes to fit. The file's name always stays.
String ShortenPath(std::string_view path, const std::function<bool(std::string_view)>& fits);

}  // namespace varnolt

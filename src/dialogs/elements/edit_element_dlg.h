#pragma once

#include "dialogs/elements/names.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"
#include "resources/dialogs/elements.h"

namespace varnolt {

enum class NameField { Fixed, Editable };

// Renames and retitles an element or a named group, in one undo step. An element's omitted tags
// and the summary are set beyond the reach of Undo.
class EditElementDlg : public DataDlgWin {
 public:
  EditElementDlg(Model& model, ElementNode& definition, NameField nameField);

 private:
  void Init() override;
  void OnControl(int id, const ControlInfo& info) override;
  void Command(int id) override;
  bool Validate() override;
  void End(EndCode code) override;

  void ShowOmissions();
  // Trims the name, and makes it the title if there is none.
  void NormalizeFields();
  bool Rename(bool checkOnly);
  bool Retitle(bool checkOnly);

  Model& model_;
  ElementNode& definition_;
  bool nameEditable_;
  OmitTags omissions_;

  StringValue name_{Values(), kLongestName};
  StringValue title_{Values(), kLongestName};
  TextBinding nameField_{name_, element_item::kName};
  TextBinding titleField_{title_, element_item::kTitle};
};

}  // namespace varnolt

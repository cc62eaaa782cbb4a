#pragma once

#include "dialogs/attributes/att_list_owner.h"
#include "dialogs/common/declaration_fields.h"
#include "framework/data_dlg_win.h"
#include "resources/dialogs/attributes.h"

namespace varnolt {

// Edits the attribute list of an element or a data type, and whom that shares it with. All but the
// title changes at once, beyond the reach of Undo. An owner without a list gets one, and a list
// that ends up empty and unshared is deleted.
class AttListDlg : public DataDlgWin {
 public:
  AttListDlg(Model& model, ElementNode& element) : AttListDlg(AttListOwner(model, element)) {}
  AttListDlg(Model& model, DataType& dataType) : AttListDlg(AttListOwner(model, dataType)) {}

 private:
  explicit AttListDlg(const AttListOwner& owner);

  void Init() override;
  void Command(int id) override;
  void DoubleClick(int id) override;
  bool Validate() override;
  void End(EndCode code) override;

  // Makes it the list being edited.
  void ShowList(AttList& list);
  void Refill(std::string_view attributeToSelect);
  void FillMembers();
  void UpdateButtons();
  void ShowEditOrRead();

  bool IsShared() const { return members_.ListCount() > 1; }
  bool HasAttributes() const { return !list_->Attributes().IsEmpty(); }
  const Attribute* SelectedAttribute() const;
  String NewTitle() const { return EditedText(title_, list_->Title()); }

  // An empty name makes a new one.
  void OpenAttribute(String name);
  void OpenSelectedAttribute();
  void AddAttribute();
  void RemoveAttribute();
  void Group();
  void Ungroup();

  AttListOwner owner_;
  Model& model_;
  AttList* list_ = nullptr;  // from Init until End
  int ownRow_ = kNoRow;

  StringValue title_{Values(), kLongestName};
  TextBinding titleField_{title_, att_list_item::kTitle};
  Control members_{*this, att_list_item::kMembers};
  Control attributes_{*this, att_list_item::kAttributes};
};

}  // namespace varnolt

#pragma once

#include <memory>

#include "dialogs/common/declaration_fields.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"
#include "resources/dialogs/attributes.h"

namespace varnolt {

// Defines the list's attribute of that name, or a new one if it has none. Nothing changes until OK:
// then every list that shares the attribute sees the change, and `name` is the name it has now.
class AttributeDlg : public DataDlgWin {
 public:
  AttributeDlg(Model& model, AttList& list, String& name);

 private:
  // A field, and the list that its texts are added to. The list alone holds the values.
  struct ValueEntry {
    ValueEntry(DataDlgWin& dialog, ControlId fieldId, ControlId listId, std::size_t longest)
        : text(dialog.Values(), longest), field(text, fieldId), list(dialog, listId) {}

    bool Lists(std::string_view value, bool caseSensitive) const;
    // Selects the new row, and clears the field for the next value.
    void Append(const String& value);

    StringValue text;
    TextBinding field;
    Control list;
  };

  void Init() override;
  void FieldChanged(int id) override;
  void Command(int id) override;
  bool Validate() override;
  void End(EndCode code) override;

  DeclaredValue Type() const { return static_cast<DeclaredValue>(type_.Value()); }
  AttributeDefault DefaultKind() const {
    return static_cast<AttributeDefault>(defaultKind_.Value());
  }
  bool HasDefaultList() const;

  void BindRadios();
  void ShowCopy();
  void EnableValueEntries();
  void DisableInput();

  void AddAllowableValue();
  void AddDefaultValue();
  static void DeleteValue(ValueEntry& entry, bool applies);

  // Brings the copy up to date with the controls, which it leaves as they are.
  void FillCopy();
  bool CheckName();
  bool CheckTitle();
  bool CheckSingleDefault();
  bool CheckDefaultList();

  Model& model_;
  AttList& list_;
  String& resultName_;
  Attribute* source_;  // null for a new attribute
  std::unique_ptr<Attribute> copy_;

  IntValue type_;
  IntValue defaultKind_;
  StringValue name_{Values(), kLongestName};
  StringValue title_{Values(), kLongestName};
  TextBinding nameField_{name_, attribute_item::kName};
  TextBinding titleField_{title_, attribute_item::kTitle};
  ValueEntry allowables_;
  ValueEntry defaults_;
};

}  // namespace varnolt

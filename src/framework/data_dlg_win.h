#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "framework/bindings.h"
#include "framework/res_dlg_win.h"

namespace varnolt {

// A dialog whose controls are bound to values. A field is stored when the user leaves it, and all
// are validated on OK. Values are members; a binding is a member too, or is made with Bind.
//
//   class RenameDlg : public DataDlgWin {
//    public:
//     explicit RenameDlg(Thing& thing) : DataDlgWin(DialogId::Rename), thing_(thing) {}
//
//    private:
//     void Init() override { name_.Set(thing_.Name()); }
//     void End(EndCode code) override {
//       if (code == EndCode::Ok) thing_.SetName(name_.Text());
//     }
//
//     Thing& thing_;
//     StringValue name_{Values(), 64};
//     TextBinding nameField_{name_, kName};
//   };
class DataDlgWin : public ResDlgWin {
 public:
  explicit DataDlgWin(DialogId id, Modality modality = Modality::Modal);

  ValueList& Values() { return values_; }

  // Stores the field being left, then the control used; calls the hooks below; then lets OK, Cancel
  // and No end the dialog. It stops as soon as a hook has ended the dialog.
  void OnControl(int id, const ControlInfo& info) override;

  // Beeps, and puts the focus on the first control that fails.
  bool ValidateAll();

  // Both search the newest value first, and its newest binding first.
  Binding* FindBinding(ControlId id) const;
  std::optional<int> FindInvalidControl();

 protected:
  // Makes a binding that lasts as long as its value.
  //
  //   Bind<ButtonBinding>(occurrence_, kOneOrMore, kTag);
  template <std::derived_from<Binding> Kind, typename Value, typename... Extras>
  Kind& Bind(Value& value, ControlId id, Extras... extras) {
    auto binding = std::make_unique<Kind>(value, id, extras...);
    Kind& made = *binding;
    value.kept_.push_back(std::move(binding));
    return made;
  }

  bool Validate() override { return ValidateAll(); }
  // The control's binding has stored a new value.
  virtual void FieldChanged(int /*id*/) {}
  // A button other than Help was pressed, or a list's row was clicked.
  virtual void Command(int /*id*/) {}
  virtual void DoubleClick(int /*id*/) {}
  // Opens the topic that has the template's number.
  virtual void Help();

 private:
  void RouteToBinding(int id, const ControlInfo& info);
  void StoreField(int id, ScrollInfo scroll = {});
  void CallHook(int id, const ControlInfo& info);

  ValueList values_{*this};
  std::optional<int> currentField_;  // the edit field that has the focus
};

}  // namespace varnolt

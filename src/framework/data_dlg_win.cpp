#include "framework/data_dlg_win.h"

#include "framework/task_win.h"

namespace varnolt {

DataDlgWin::DataDlgWin(DialogId id, Modality modality) : ResDlgWin(id, modality) {
  // Bindings that are members were made before their controls.
  AddInitHook([this] {
    for (Binding* binding : values_.Bindings()) binding->Load();
  });
}

void DataDlgWin::OnControl(int id, const ControlInfo& info) {
  const WindowGuard guard(*this);
  if (!HasEnded() && currentField_ && currentField_ != id) StoreField(*currentField_);
  if (!HasEnded()) RouteToBinding(id, info);
  if (!HasEnded()) CallHook(id, info);
  ResDlgWin::OnControl(id, info);
}

void DataDlgWin::RouteToBinding(int id, const ControlInfo& info) {
  if (platform::IsScrollBar(info.type)) {
    StoreField(id, info.scroll);
  } else if (info.type != WindowType::Edit) {
    StoreField(id);
  } else if (!info.focusChanged) {
    if (Binding* binding = FindBinding(id)) binding->OnChange();
  } else if (info.gained) {
    currentField_ = id;
  } else {
    currentField_.reset();
    StoreField(id);
  }
}

void DataDlgWin::StoreField(int id, ScrollInfo scroll) {
  Binding* binding = FindBinding(id);
  if (binding && binding->Validate() && binding->Store(scroll)) FieldChanged(id);
}

void DataDlgWin::CallHook(int id, const ControlInfo& info) {
  if (platform::IsButton(info.type)) {
    id == kHelpButton ? Help() : Command(id);
  } else if (platform::IsList(info.type)) {
    info.doubleClick ? DoubleClick(id) : Command(id);
  }
}

bool DataDlgWin::ValidateAll() {
  const std::optional<int> invalid = FindInvalidControl();
  if (!invalid) return true;
  platform::Beep();
  Item(*invalid).SetFocus();
  return false;
}

Binding* DataDlgWin::FindBinding(ControlId id) const {
  return values_.Bindings().FindIf([id](const Binding* binding) { return binding->Id() == id; });
}

std::optional<int> DataDlgWin::FindInvalidControl() {
  for (Binding* binding : values_.Bindings()) {
    if (!binding->Validate()) return binding->Id();
  }
  return std::nullopt;
}

void DataDlgWin::Help() {
  ShowHelp(platform::HelpCommand::Context, static_cast<int>(TemplateId()));
}

}  // namespace varnolt

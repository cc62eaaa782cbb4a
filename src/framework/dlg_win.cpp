#include "framework/dlg_win.h"

#include <optional>
#include <utility>

#include "framework/assertion.h"
#include "framework/window_def.h"
#include "framework/window_lifetime.h"
#include "resources/template_family.h"

namespace varnolt {

bool DlgWin::CreateFromResource(DialogId id, Modality modality, OwnerValue owner) {
  if (!Require(!HasHadWindow(), Assertion::ResourceDialogExists)) return false;
  const std::optional<platform::DialogTemplate> found = DialogFamily::Find(id);
  return found && Open(*found, modality, owner);
}

bool DlgWin::CreateFromDef(Modality modality, OwnerValue owner) {
  const auto* dialog = ContentOf<platform::DialogTemplate>(Definition());
  return Require(dialog, Assertion::DialogWithoutDefinition) &&
         Require(!HasHadWindow(), Assertion::DefinedDialogExists) && Open(*dialog, modality, owner);
}

bool DlgWin::LoadResource(DialogId id) {
  ReplaceDefinition(nullptr);
  std::optional<platform::DialogTemplate> found = DialogFamily::Find(id);
  if (!found) return false;
  HoldDefinition({std::move(*found)});
  return true;
}

bool DlgWin::Open(const platform::DialogTemplate& dialog, Modality modality, OwnerValue owner) {
  const WindowGuard guard(*this);  // the object may own `dialog`
  SetOwner(owner);
  modality_ = modality;
  return static_cast<bool>(platform::CreateDialog(dialog, modality, WinEventHandler, AppData()));
}

bool DlgWin::OnQuit(bool /*query*/) {
  ReportAssertion(Assertion::DialogQuit);
  return false;
}

void DlgWin::OnUpdate(const Rect&) { ReportAssertion(Assertion::DialogUpdate); }
void DlgWin::OnMouseDown(const MouseEvent&) { ReportAssertion(Assertion::DialogMouseDown); }
void DlgWin::OnMouseUp(const MouseEvent&) { ReportAssertion(Assertion::DialogMouseUp); }
void DlgWin::OnMouseDouble(const MouseEvent&) { ReportAssertion(Assertion::DialogMouseDouble); }
void DlgWin::OnMouseMove(const MouseEvent&) { ReportAssertion(Assertion::DialogMouseMove); }
void DlgWin::OnVScroll(ScrollInfo) { ReportAssertion(Assertion::DialogVScroll); }
void DlgWin::OnHScroll(ScrollInfo) { ReportAssertion(Assertion::DialogHScroll); }
void DlgWin::OnFont(const Font&, FontPart) { ReportAssertion(Assertion::DialogFont); }
void DlgWin::OnCommand(MenuItem, Modifiers) { ReportAssertion(Assertion::DialogCommand); }

}  // namespace varnolt

#pragma once

#include "framework/control.h"
#include "platform/gui/dialog.h"
#include "resources/dialog_id.h"

namespace varnolt {

using platform::Modality;

// The object of a dialog.
class DlgWin : public BaseWin {
 public:
  std::string_view ClassName() const override { return "DlgWin"; }
  bool IsModal() const { return modality_ == Modality::Modal; }

  Control Item(ControlId id) const { return {*this, id}; }

  // Each returns whether a dialog was made: for a modal one, after it has been closed.
  bool CreateFromResource(DialogId id, Modality modality, OwnerValue owner = 0);
  bool CreateFromDef(Modality modality, OwnerValue owner = 0);
  // Holds the template for CreateFromDef. Returns whether there is one.
  bool LoadResource(DialogId id);

  // A dialog never gets these events. Each reports an assertion.
  bool OnQuit(bool query) override;
  void OnUpdate(const Rect& area) override;
  void OnMouseDown(const MouseEvent& mouse) override;
  void OnMouseUp(const MouseEvent& mouse) override;
  void OnMouseDouble(const MouseEvent& mouse) override;
  void OnMouseMove(const MouseEvent& mouse) override;
  void OnVScroll(ScrollInfo scroll) override;
  void OnHScroll(ScrollInfo scroll) override;
  void OnFont(const Font& font, FontPart part) override;
  void OnCommand(MenuItem item, Modifiers modifiers) override;

 protected:
  explicit DlgWin(Modality modality = Modality::Modal) : modality_(modality) {}

  Modality GetModality() const { return modality_; }

 private:
  bool Open(const platform::DialogTemplate& dialog, Modality modality, OwnerValue owner);

  Modality modality_;
};

}  // namespace varnolt

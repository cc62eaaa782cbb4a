/*
 * Moves a pair of identifiers between an ExternalIds and two bound edit fields. Load fills the
 * fields, and Store writes them back to the object whose texts were loaded.
 */
#pragma once

#include <cstddef>

#include "dialogs/common/declaration_fields.h"
#include "framework/data_dlg_win.h"
#include "model/declarations/external_ids.h"

namespace varnolt {

// The two edit fields for a public and a system identifier. An empty field declares none.
class ExternalIdFields {
 public:
  ExternalIdFields(DataDlgWin& dialog, ControlId publicId, ControlId systemId)
      : public_(dialog.Values(), kLongestId),
        system_(dialog.Values(), kLongestId),
        publicField_(public_, publicId),
        systemField_(system_, systemId) {}

  void Load(const ExternalIds& ids) {
    public_.Set(ids.PublicId());
    system_.Set(ids.SystemId());
  }

  void Store(ExternalIds& ids) const {
    // EditedText compares the field with the stored text cut to 256 characters, so an untouched
    // identifier of 300 keeps its full length.
    ids.SetPublicId(EditedText(public_, ids.PublicId()));
    ids.SetSystemId(EditedText(system_, ids.SystemId()));
    if (ids.PublicId().IsEmpty()) ids.ClearPublicId();
    if (ids.SystemId().IsEmpty()) ids.ClearSystemId();
  }

  void Enable(bool enable) {
    publicField_.Enable(enable);
    systemField_.Enable(enable);
  }

 private:
  static constexpr std::size_t kLongestId = 256;

  // The values must be declared before the bindings, whose constructors take them.
  StringValue public_;
  StringValue system_;
  TextBinding publicField_;
  TextBinding systemField_;
};

}  // namespace varnolt

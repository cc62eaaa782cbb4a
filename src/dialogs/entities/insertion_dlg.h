#pragma once

#include "dialogs/entities/entity_dlg.h"

namespace varnolt {

// Edits the name, title and identifiers of one external parameter entity.
class InsertionDlg : public EntityDlg {
 public:
  InsertionDlg(Model& model, Entity& insertion)
      : EntityDlg(DialogId::Insertion, model, insertion, StringId::InsertionSummary) {}

 private:
  void StoreDetails() override { Identifiers().Store(GetEntity()); }
};

}  // namespace varnolt

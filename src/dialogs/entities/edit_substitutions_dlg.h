#pragma once

#include "dialogs/entities/entity_list_dlg.h"

namespace varnolt {

// Every entity of the model that is not an insertion.
class EditSubstitutionsDlg : public EntityListDlg {
 public:
  EditSubstitutionsDlg(Model& model, const Database* database);

 private:
  bool Lists(const Entity& entity) const override { return !entity.IsInsertion(); }
  bool GoesBefore(const String& added, const String& listed) const override;
  void Prepare(Entity& entity) const override { entity.SetLocal(true); }
  EndCode RunEditor(Entity& entity) override;
  Entity* TakeFrom(const Database* database) override;
};

}  // namespace varnolt

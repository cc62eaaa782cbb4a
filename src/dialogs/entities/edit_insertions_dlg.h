#pragma once

#include "dialogs/entities/entity_list_dlg.h"

namespace varnolt {

// Above, the model's external parameter entities; below, the order in which it uses them. The order
// is written back when the dialog closes, in whatever way.
class EditInsertionsDlg : public EntityListDlg {
 public:
  EditInsertionsDlg(Model& model, const Database* database);

 private:
  void Init() override;
  void Command(int id) override;
  void End(EndCode code) override;

  bool Lists(const Entity& entity) const override { return entity.IsInsertion(); }
  bool GoesBefore(const String& added, const String& listed) const override;
  void Prepare(Entity& entity) const override { entity.SetParameterFlag(true); }
  EndCode RunEditor(Entity& entity) override;
  Entity* TakeFrom(const Database* database) override;

  void OnEdited(Entity& entity) override;
  void OnDeleting(const Entity& entity) override;
  void UpdateButtons() override;

  void StoreOrder();

  DeclarationPane<Entity> order_;
};

}  // namespace varnolt

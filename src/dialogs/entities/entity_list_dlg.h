#pragma once

#include "dialogs/common/declaration_pane.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"
#include "views/database.h"

namespace varnolt {

// What Edit Insertions and Edit Substitutions share: a sorted pane of some of the model's entities,
// with New, Edit, Delete and Database. Each changes the model at once, beyond the reach of Undo.
class EntityListDlg : public DataDlgWin {
 protected:
  EntityListDlg(DialogId id, Model& model, const Database* database);

  void Init() override;
  void FieldChanged(int id) override;
  void Command(int id) override;
  void DoubleClick(int id) override;
  void End(EndCode code) override;

  virtual bool Lists(const Entity& entity) const = 0;
  // Whether a name that is added belongs somewhere above one that is listed.
  virtual bool GoesBefore(const String& added, const String& listed) const = 0;
  // Gives an unnamed entity what it takes to be listed here.
  virtual void Prepare(Entity& entity) const = 0;
  virtual EndCode RunEditor(Entity& entity) = 0;
  virtual Entity* TakeFrom(const Database* database) = 0;

  virtual void OnEdited(Entity& /*entity*/) {}
  virtual void OnDeleting(const Entity& /*entity*/) {}
  // Runs after every command and every move of a selection.
  virtual void UpdateButtons();

  Model& GetModel() const { return model_; }
  DeclarationPane<Entity>& Declarations() { return declarations_; }

 private:
  int Add(Entity& entity);
  void AddAndSelect(Entity& entity) { declarations_.SelectRow(Add(entity)); }
  Entity* SelectedUnlessReadOnly(StringId refusal) const;
  void CreateNew();
  void EditSelected();
  void DeleteSelected();

  Model& model_;
  const Database* database_;
  DeclarationPane<Entity> declarations_;
};

}  // namespace varnolt

#pragma once

#include <string_view>

#include "dialogs/common/declaration_fields.h"
#include "dialogs/common/external_id_fields.h"
#include "framework/data_dlg_win.h"
#include "model/model.h"
#include "resources/dialogs/entities.h"

namespace varnolt {

// What the Insertion and Substitution dialogs share: an entity's name, title, identifiers and
// summary. The entity need not belong to the model yet. It changes on OK; its summary, at once.
class EntityDlg : public DataDlgWin {
 protected:
  EntityDlg(DialogId id, Model& model, Entity& entity, StringId summaryCaption);

  void Init() override;
  void Command(int id) override;
  // The name and the title must differ from those of all other entities, of whatever kind.
  bool Validate() override;

  virtual bool IsAllowedName(std::string_view name) const;
  // On OK: writes everything but the name and the title.
  virtual void StoreDetails() = 0;

  Model& GetModel() const { return model_; }
  Entity& GetEntity() const { return entity_; }
  ExternalIdFields& Identifiers() { return identifiers_; }

 private:
  void End(EndCode code) final;

  String NewName() const { return EditedText(name_, entity_.Name()); }
  String NewTitle() const { return EditedText(title_, entity_.Title()); }

  Model& model_;
  Entity& entity_;
  StringId summaryCaption_;
  StringValue name_{Values(), kLongestName};
  StringValue title_{Values(), kLongestName};
  TextBinding nameField_{name_, entity_item::kName};
  TextBinding titleField_{title_, entity_item::kTitle};
  ExternalIdFields identifiers_{*this, entity_item::kPublicId, entity_item::kSystemId};
};

}  // namespace varnolt

/*
 * Connects the tree views to the program's dialogs through the ViewDialogs interface. Constructing
 * the object registers it and destroying it clears the registration, so it has to outlive any use
 * the views make of it.
 */
#pragma once

#include "views/view_dialogs.h"

namespace varnolt {

// Gives the tree views their dialogs, for as long as it lives.
class ProgramDialogs final : public ViewDialogs {
 public:
  ProgramDialogs() { SetViewDialogs(this); }
  // Copying is ruled out because a copy's destructor would clear the registration while the
  // original is still in use.
  ProgramDialogs(const ProgramDialogs&) = delete;
  ProgramDialogs& operator=(const ProgramDialogs&) = delete;
  // Clears the registration whichever object holds it, so two lifetimes must not overlap.
  ~ProgramDialogs() override { SetViewDialogs(nullptr); }

  bool SaveChanges(Model& model) override;

  void ChooseForSelection(ModelNode& node, ViewPort& view) override;
  bool ChooseElement(ViewPort& view, ModelNode& node) override;
  std::optional<NodeKind> ChooseTerminal() override;
  bool EditElement(ViewPort& view, ElementNode& definition) override;
  bool ConfirmDelete(const DeleteQuestion& question) override;

  void FindReplace(ViewPort& view) override;
  void EditSubstitutions(Model& model) override;
  void EditInsertions(Model& model) override;
};

}  // namespace varnolt

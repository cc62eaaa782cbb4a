#pragma once

#include "model/edit/edit_rules.h"
#include "model/model.h"
#include "views/layout/direction.h"

namespace varnolt {

class ViewNode;
class ViewPort;

// The commands of a tree view that edit its model at the selection. Each is one undo step, and
// reports its own refusals.
class EditCommands {
 public:
  explicit EditCommands(ViewPort& view);

  // A root stays where it is: it is only copied.
  void Cut();
  void Copy();
  void Paste(Direction direction);
  // Inserts a new object of the kinds latched on the shelf.
  void Insert(Direction direction);

  void Choose();
  void EditElement();

  // Takes the selected item out of its content model; a connector goes with all that it holds.
  void Remove();
  // Deletes an element or a named group with all its copies. Any other item leaves its children
  // in its place.
  void Delete();

  // Gives every element without content a terminal of the user's choice.
  void PopulateUndefined();

 private:
  // These give null when the command cannot go on, having told the user why.
  ViewNode* UnfoldedSelection() const;
  ViewNode* RequiredSelection() const;

  bool CopyToClipboard(const ViewNode& item);
  bool SelectionTakes(InsertMode mode) const;
  RuleResult InsertAtSelection(const ShadowNode& object, InsertMode mode);
  void DeleteDefinition(ElementNode& definition);
  bool Populate(ElementNode* definition, NodeKind terminal);

  ViewPort& view_;
  Model& model_;
};

}  // namespace varnolt

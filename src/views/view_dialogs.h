#pragma once

#include <optional>

#include "model/foundation/string.h"
#include "model/tree/node_kind.h"

namespace varnolt {

class ElementNode;
class Model;
class ModelNode;
class ViewPort;

// What the user is asked before a definition goes together with its copies.
struct DeleteQuestion {
  String message;
  String kind;
  String name;
  String title;
};

// The modal dialogs that the commands of a tree view open. A bool result is false for Cancel.
class ViewDialogs {
 public:
  virtual ~ViewDialogs() = default;

  // Returns whether the model's last view may close.
  virtual bool SaveChanges(Model& model) = 0;

  // Opens the Choose dialog that suits the node, or beeps when none does.
  virtual void ChooseForSelection(ModelNode& node, ViewPort& view) = 0;
  // `node` is a reference, or the occurrence indicator over one.
  virtual bool ChooseElement(ViewPort& view, ModelNode& node) = 0;
  // Offers #PCDATA first; nothing for Cancel.
  virtual std::optional<NodeKind> ChooseTerminal() = 0;
  // The definition's name can be edited too.
  virtual bool EditElement(ViewPort& view, ElementNode& definition) = 0;
  virtual bool ConfirmDelete(const DeleteQuestion& question) = 0;

  virtual void FindReplace(ViewPort& view) = 0;
  virtual void EditSubstitutions(Model& model) = 0;
  virtual void EditInsertions(Model& model) = 0;
};

// The application installs them before it opens a view, and null when it is gone.
void SetViewDialogs(ViewDialogs* dialogs);
ViewDialogs& TheViewDialogs();

}  // namespace varnolt

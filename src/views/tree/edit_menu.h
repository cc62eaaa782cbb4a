#pragma once

#include <optional>

#include "model/tree/node_kind.h"
#include "resources/command.h"

// The state of the menu items that depend on a view's selection, the clipboard and the shelf.
namespace varnolt {

class AbstractWin;
class Model;
class ViewNode;

// Words and enables the commands that act on the selected item, which may be null.
void UpdateItemCommands(const ViewNode* item, const Model& model, const AbstractWin& window);
void UpdatePasteCommands(bool canPaste, const AbstractWin& window);
// Checks the kinds that are latched on the shelf in the Occurrence and Object submenus.
void UpdateObjectMenuChecks(NodeKind occurrence, NodeKind object, const AbstractWin& window);
// The kind that an item of those submenus latches; nothing for any other command.
std::optional<NodeKind> LatchedKindOf(Command command);

}  // namespace varnolt

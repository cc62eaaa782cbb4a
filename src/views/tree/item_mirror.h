#pragma once

#include "views/layout/view_node.h"

// Keeping a root tree in step with its model.
namespace varnolt {

// Gives everything that is open in the tree the shape that the model has now. An item whose node
// is still there is kept, with its folds and with what is open below it; new references come
// closed. It never looks at a node that has left the model.
void MirrorModel(ViewNode& root, ViewType type);

// Among `first` and its later siblings, gives a " . . . " mark to each folded run that has none.
void MendFolds(ViewNode* first);

// No node shows twice in a root tree. Null when this one does not show.
ViewNode* FindItem(ViewNode& root, const ModelNode* node);

// Whether the item or anything above it is folded.
bool IsFoldedAway(const ViewNode& item);
// The " . . . " mark behind which the item hides; the item itself when it is in no fold.
ViewNode& StandInFor(ViewNode& item);
// Opens every fold that hides the item.
void Unfold(ViewNode& item);

}  // namespace varnolt

#pragma once

#include <unordered_set>
#include <vector>

#include "dialogs/find/search_mirror.h"
#include "views/tree/view_port.h"

namespace varnolt {

// Steps through the references to a definition, and shows each in the view: what it opens on the
// way to one, it closes again on the way to the next.
class ReferenceFinder {
 public:
  using NodeSet = std::unordered_set<const ModelNode*>;

  // Starts at the view's selection, and unfolds every " . . . ".
  explicit ReferenceFinder(ViewPort& view);

  // Goes round the end if need be, but never stays at the current node or stops at one in `except`.
  bool FindNext(const ElementNode* definition, const NodeSet& except = {});

  // Null when the current node is none.
  ModelNode* CurrentReference() const;
  // Points the current reference at the definition of that name, as one undo step.
  bool ReplaceCurrent(std::string_view name);

  // Gives the view back its selection, its visible area and, if nothing was replaced, its folds.
  void RestoreView();

 private:
  void SaveAndExpandAll();
  void RestoreExpansion();

  // Makes the node the current one, selected and in sight.
  bool RevealItem(ModelNode* node);
  ViewNode* OpenPathTo(const ModelNode& node);
  void CloseOpened();
  void ShowAtFullSize(const ViewNode& item);
  void FollowReplacement();

  ViewPort& view_;
  SearchMirror mirror_;
  ModelNode* current_ = nullptr;
  ItemRef currentItem_;
  std::vector<ItemRef> opened_;  // outermost first

  ItemRef savedSelection_;
  Rect savedArea_;
  std::vector<ItemRef> savedMarks_;
  std::vector<ItemRef> savedElided_;
};

}  // namespace varnolt

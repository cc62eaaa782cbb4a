/*
 * Keeps the document's name, its modified mark and the links between elements and attribute lists,
 * and passes changes of these on to every attached view.
 */
#include "model/model.h"

namespace varnolt {

Model::Model() { journal_.Resume(); }

Model::~Model() = default;

void Model::SetName(std::string_view name) {
  if (name_ == name) return;
  name_ = name;
  modified_ = true;
  for (ModelObserver* view : views_) view->UpdateTitle();
}

void Model::SetModified(bool modified) {
  modified_ = modified;
  if (modified) return;
  for (ModelObserver* view : views_) view->SetModifiedMark(false);
}

void Model::ClearReadOnlyMarks() {
  ClearDeclarationReadOnlyMarks();
  for (ElementNode* definition : Definitions()) SetReadOnlyMark(false, false, definition);
}

String Model::FormatTitle() const {
  // Reads the counter without advancing it: with views open and a counter of 2, the title ends in
  // " : 3".
  return views_.IsEmpty() ? name_ : name_ + " : " + String::Number(viewCounter_ + 1);
}

bool Model::NotifyViews(ModelNode* node, ModelChange change) {
  bool shown = false;
  // `|=` does not short-circuit, so the remaining views are still told after one has returned
  // true.
  for (ModelObserver* view : views_) shown |= view->OnModelChanged(node, change);
  return shown;
}

bool Model::RelinkElementAttLists() {
  // All links are cleared first, so an element that no list names any more does not keep its old
  // one.
  for (ElementNode* element : elements_) element->SetAttList(nullptr);
  for (AttList* list : ElementAttLists()) list->LinkElements();
  return NotifyViews(elements_.Head(), ModelChange::NodeChanged);
}

}  // namespace varnolt

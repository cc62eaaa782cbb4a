/*
 * Works out where an object lands in a tree. AimedPlace shifts the user's target to a whole unit
 * or the end of a folded run, and PlaceAmongContent then turns a place inside an open item into
 * one beside an existing child.
 */
#include "views/tree/insert_place.h"

namespace varnolt {
namespace {

bool IsException(const TreeNode& node) { return node.Category() == NodeCategory::Exception; }

// Before leads to the run's first item, any other side to its last.
ViewNode* EndOfFoldedRun(ViewNode* item, InsertMode side) {
  while (item->IsFolded()) {
    ViewNode* neighbour = side == InsertMode::Before ? item->PrevSibling() : item->NextSibling();
    if (!neighbour || !neighbour->IsFolded()) break;
    item = neighbour;
  }
  return item;
}

}  // namespace

InsertPlace AimedPlace(ViewNode& target, const ModelNode& object, InsertMode mode) {
  ViewNode* unit = OccurrenceItemOf(&target);
  if (mode == InsertMode::Above) return {unit, mode};
  if (mode == InsertMode::LastChild || IsException(object)) {
    return {unit->IsFolded() ? unit : SkipOccurrenceItem(unit), InsertMode::LastChild};
  }
  return {EndOfFoldedRun(unit, mode), mode};
}

InsertPlace PlaceAmongContent(InsertPlace place, const ModelNode& object) {
  if (place.mode != InsertMode::LastChild || !IsExpandableItem(place.item)) return place;
  ViewNode* item = place.item->FirstChild();
  if (!IsException(object)) return {item, InsertMode::Before};

  // Steps past the content to the first exception. Given content, exclusion and inclusion, a new
  // exclusion goes before the old one and a new inclusion right after it.
  if (!IsException(*item) && item->NextSibling()) item = item->NextSibling();
  const bool goesFirst = IsException(*item) && object.Kind() == NodeKind::Exclusion;
  return {item, goesFirst ? InsertMode::Before : InsertMode::After};
}

}  // namespace varnolt

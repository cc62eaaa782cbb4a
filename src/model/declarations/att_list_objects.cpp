// The operations that need to know an attribute list's objects as elements or data types.
#include "model/declarations/declaration_lists.h"
#include "model/tree/element_node.h"

namespace varnolt {
namespace {

template <typename T>
PtrList<T> ObjectsOfType(const AttList& list) {
  PtrList<T> objects;
  for (AttListUser* object : list.Objects()) {
    if (auto* typed = dynamic_cast<T*>(object)) objects.Append(typed);
  }
  return objects;
}

}  // namespace

PtrList<ElementNode> AttList::Elements() const { return ObjectsOfType<ElementNode>(*this); }
PtrList<DataType> AttList::DataTypes() const { return ObjectsOfType<DataType>(*this); }

void AttList::LinkElements() {
  for (ElementNode* element : Elements()) element->SetAttList(this);
}

void AttList::LinkDataTypes() {
  for (DataType* dataType : DataTypes()) dataType->SetAttList(this);
}

ElementNode* DeclarationLists::AddElementToAttList(std::string_view name, AttList& list) {
  ElementNode* element = FindOrCreateElement(name);
  return element && Enlist(*element, list) ? element : nullptr;
}

ElementNode* DeclarationLists::RemoveElementFromAttList(std::string_view name, AttList& list) {
  ElementNode* element = list.Elements().FindIf(
      [&](const ElementNode* object) { return object->Name().Equals(name, IsCaseSensitive()); });
  return element && Delist(*element, list) ? element : nullptr;
}

}  // namespace varnolt

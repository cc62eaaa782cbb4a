/*
 * Keeps attribute lists and their users in step. Membership is recorded on both sides, in the
 * list's objects and in the user's listedIn_, so a change to one side must reach the other. A
 * user's link is separate: it goes through a cell shared with the list, which the list sets to
 * null as it dies.
 */
#include "model/declarations/att_list.h"

namespace varnolt {

AttListUser::~AttListUser() { LeaveAttLists(); }

void AttListUser::LeaveAttLists() {
  for (varnolt::AttList* list : listedIn_) list->objects_.Remove(this);
  listedIn_.Clear();
}

void AttListUser::SetAttList(varnolt::AttList* list) { link_ = list ? list->self_ : nullptr; }

AttList::AttList() {
  static std::size_t lastId = 0;
  id_ = ++lastId;
}

AttList::~AttList() {
  *self_ = nullptr;
  for (AttListUser* object : objects_) object->listedIn_.Remove(this);
}

Attribute* AttList::FindAttribute(std::string_view name, bool caseSensitive) const {
  return attributes_.FindIf(
      [&](const Attribute* attribute) { return attribute->Name().Equals(name, caseSensitive); });
}

bool AttList::IsNameFree(std::string_view name, const Attribute* excepted,
                         bool caseSensitive) const {
  // Leaving out `excepted` lets an attribute keep its own name when it is replaced.
  return !attributes_.FindIf([&](const Attribute* attribute) {
    return attribute != excepted && attribute->Name().Equals(name, caseSensitive);
  });
}

// Worked out each time: a shared attribute can change without this list hearing of it.
bool AttList::HasRequired() const {
  return attributes_.FindIf([](const Attribute* attribute) {
    return attribute->DefaultType() == AttributeDefault::Required;
  }) != nullptr;
}

bool AttList::AddAttribute(Attribute& attribute, bool caseSensitive) {
  if (!IsNameFree(attribute.Name(), nullptr, caseSensitive)) return false;
  attributes_.Append(&attribute);
  return true;
}

bool AttList::ReplaceAttribute(Attribute& target, const Attribute& values, bool checkOnly,
                               bool caseSensitive) const {
  if (!IsNameFree(values.Name(), &target, caseSensitive)) return false;
  // With checkOnly the result only tells whether the new values would be accepted.
  if (!checkOnly) target.Assign(values);
  return true;
}

bool AttList::AddObject(AttListUser& object) {
  if (HasObject(object)) return false;
  objects_.Append(&object);
  object.listedIn_.Append(this);
  return true;
}

bool AttList::RemoveElement(AttListUser& object) {
  // When the object is not listed here, the first removal fails and the second is skipped.
  return object.listedIn_.Remove(this) && objects_.Remove(&object);
}

void AttList::LinkObjects() {
  for (AttListUser* object : objects_) object->SetAttList(this);
}

std::unique_ptr<AttList> CopyAttList(const AttList& source, bool withObjects) {
  auto copy = std::make_unique<AttList>();
  // Replaces the id that the constructor has just drawn, so the copy can be matched with its
  // source.
  copy->id_ = source.id_;
  copy->SetTitle(source.Title());
  copy->SetDataTypeLinkPending(source.DataTypeLinkPending());
  // Compares with case so that no attribute is lost: otherwise, of "id" and "ID", the second would
  // be refused.
  for (Attribute* attribute : source.Attributes()) copy->AddAttribute(*attribute, true);
  if (withObjects) {
    // The objects are now listed in both lists, while their links stay as they were until
    // LinkObjects is called.
    for (AttListUser* object : source.Objects()) copy->AddObject(*object);
  }
  return copy;
}

}  // namespace varnolt

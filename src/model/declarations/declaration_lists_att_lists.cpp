// Attribute lists and their attributes.
#include <algorithm>

#include "model/declarations/declaration_lists.h"

namespace varnolt {
namespace {

bool SameAttributes(const AttList& a, const AttList& b, bool caseSensitive) {
  return std::equal(a.Attributes().begin(), a.Attributes().end(), b.Attributes().begin(),
                    b.Attributes().end(), [=](const Attribute* x, const Attribute* y) {
                      return AttributesEqual(*x, *y, caseSensitive);
                    });
}

}  // namespace

const PtrList<AttList>& DeclarationLists::AttLists(AttListKind kind) const {
  return kind == AttListKind::Elements ? ElementAttLists() : DataTypeAttLists();
}

OwningList<AttList>& DeclarationLists::OwnedAttLists(AttListKind kind) {
  return kind == AttListKind::Elements ? elementAttLists_ : dataTypeAttLists_;
}

AttList* DeclarationLists::FindElementAttList(std::string_view title) const {
  return FindAttList(title, AttListKind::Elements);
}

AttList* DeclarationLists::FindDataTypeAttList(std::string_view title) const {
  return FindAttList(title, AttListKind::DataTypes);
}

AttList* DeclarationLists::FindAttList(std::string_view title, AttListKind kind) const {
  return FirstMatch<AttList>(attListIndex_.WithTitle(title), [=](const AttList& list) {
    return list.IsForDataTypes() == (kind == AttListKind::DataTypes);
  });
}

AttList* DeclarationLists::FindOrCreateAttList(std::string_view title, AttListKind kind) {
  if (AttList* found = title.empty() ? nullptr : FindAttList(title, kind)) {
    MarkModified();
    return found;
  }
  auto list = std::make_unique<AttList>();
  list->SetTitle(title);
  return AddAttList(std::move(list), kind);
}

AttList* DeclarationLists::AddElementAttList(std::unique_ptr<AttList> list) {
  return AddAttList(std::move(list), AttListKind::Elements);
}

AttList* DeclarationLists::AddDataTypeAttList(std::unique_ptr<AttList> list) {
  return AddAttList(std::move(list), AttListKind::DataTypes);
}

AttList* DeclarationLists::AddAttList(std::unique_ptr<AttList> list, AttListKind kind) {
  MakeTitleUnique(*list);
  list->forDataTypes_ = kind == AttListKind::DataTypes;
  attListIndex_.Add(*list);
  MarkModified();
  return OwnedAttLists(kind).Append(std::move(list));
}

void DeclarationLists::MakeTitleUnique(AttList& list) {
  if (list.Title().IsEmpty()) {
    const String stem = Name() + LoadResourceString(StringId::DefaultAttListTitle);
    list.SetTitle(attListIndex_.NumberedTitle(stem, kFirstTitleNumber));
  } else {
    list.SetTitle(attListIndex_.UniqueTitle(list.Title(), kFirstTitleNumber));
  }
}

bool DeclarationLists::RetitleAttList(AttList& list, std::string_view title, bool checkOnly) {
  const AttList* holder = FirstMatch<AttList>(attListIndex_.WithTitle(title));
  const bool isFree = !holder || holder == &list;
  if (checkOnly) return isFree;
  list.SetTitle(isFree ? String(title) : attListIndex_.NumberedTitle(title, kSecondCopyNumber));
  MarkModified();
  return isFree;
}

AttList* DeclarationLists::CopyAttListInto(const AttList& source) {
  String title = source.Title();
  for (int number = kFirstTitleNumber; attListIndex_.IsTaken(title); ++number) {
    AttList* list = FindElementAttList(title);
    if (list && SameAttributes(*list, source, IsCaseSensitive())) return list;
    title = WithTitleNumber(source.Title(), number);
  }
  AttList* copy = FindOrCreateAttList(title, AttListKind::Elements);
  for (const Attribute* attribute : source.Attributes()) {
    AddAttributeToAttList(ImportAttribute(*attribute), *copy);
  }
  return copy;
}

Attribute& DeclarationLists::ImportAttribute(const Attribute& source) {
  String title = source.Title();
  for (int number = kFirstTitleNumber; Attribute* known = FindAttributeByTitle(title); ++number) {
    if (AttributesEqual(*known, source, IsCaseSensitive())) return *known;
    title = WithTitleNumber(source.Title(), number);
  }
  return *RegisterAttribute(std::make_unique<Attribute>(source));
}

void DeclarationLists::MoveToDataTypeAttLists(AttList& list) {
  if (auto moved = list.IsForDataTypes() ? nullptr : elementAttLists_.Remove(&list)) {
    list.forDataTypes_ = true;
    dataTypeAttLists_.Append(std::move(moved));
  }
}

std::unique_ptr<AttList> DeclarationLists::RemoveElementAttList(AttList& list) {
  return RemoveAttList(list, AttListKind::Elements);
}

std::unique_ptr<AttList> DeclarationLists::RemoveDataTypeAttList(AttList& list) {
  return RemoveAttList(list, AttListKind::DataTypes);
}

std::unique_ptr<AttList> DeclarationLists::RemoveAttList(AttList& list, AttListKind kind) {
  auto removed = OwnedAttLists(kind).Remove(&list);
  if (!removed) return nullptr;
  attListIndex_.Remove(list);
  for (AttListUser* object : list.Objects()) {
    if (object->AttList() == &list) object->SetAttList(nullptr);
  }
  MarkModified();
  return removed;
}

void DeclarationLists::DeleteAll(AttListKind kind) {
  while (AttList* list = AttLists(kind).First()) RemoveAttList(*list, kind);
  MarkModified();
}

Attribute* DeclarationLists::FindAttributeByTitle(std::string_view title) const {
  return FirstMatch<Attribute>(attributeIndex_.WithTitle(title));
}

// The one under the attribute's own title (or name, while it has none) goes before older ones.
Attribute* DeclarationLists::FindEqualAttribute(const Attribute& attribute) const {
  const auto isEqual = [&](const Attribute& other) {
    return AttributesEqual(other, attribute, IsCaseSensitive());
  };
  const String& title = attribute.Title().IsEmpty() ? attribute.Name() : attribute.Title();
  Attribute* namesake = FindAttributeByTitle(title);
  if (namesake && isEqual(*namesake)) return namesake;
  return FirstMatch<Attribute>(attributeIndex_.WithKey(attribute.Key()), isEqual);
}

bool DeclarationLists::CanRegisterAttribute(const Attribute& attribute) const {
  return attribute.Title().IsEmpty() || !attributeIndex_.IsTaken(attribute.Title()) ||
         FindEqualAttribute(attribute) != nullptr;
}

Attribute* DeclarationLists::RegisterAttribute(std::unique_ptr<Attribute> attribute) {
  const bool titled = !attribute->Title().IsEmpty();
  Attribute* equal = FindEqualAttribute(*attribute);
  if (equal && (!titled || SameTitle(equal->Title(), attribute->Title()))) return equal;
  if (!titled || attributeIndex_.IsTaken(attribute->Title())) {
    attribute->SetTitle(attributeIndex_.UniqueTitle(attribute->Name(), kSecondCopyNumber));
  }
  attributeIndex_.Add(*attribute);
  MarkModified();
  return attributes_.Append(std::move(attribute));
}

bool DeclarationLists::AddAttributeToAttList(std::unique_ptr<Attribute> attribute, AttList& list) {
  return AddAttributeToAttList(*RegisterAttribute(std::move(attribute)), list);
}

bool DeclarationLists::AddAttributeToAttList(Attribute& registered, AttList& list) {
  MarkModified();
  return list.AddAttribute(registered, /*caseSensitive=*/true);
}

bool DeclarationLists::CanRenameAttribute(const Attribute& attribute, std::string_view name,
                                          bool caseSensitive) const {
  const auto clashes = [&](const AttList* list) {
    return list->Attributes().Contains(&attribute) &&
           !list->IsNameFree(name, &attribute, caseSensitive);
  };
  return !ElementAttLists().FindIf(clashes) && !DataTypeAttLists().FindIf(clashes);
}

bool DeclarationLists::ReplaceAttribute(Attribute& attribute, const Attribute& values,
                                        AttList& list, bool checkOnly) {
  const Attribute* holder = FindAttributeByTitle(values.Title());
  if (holder && holder != &attribute) return false;
  if (!CanRenameAttribute(attribute, values.Name(), /*caseSensitive=*/true)) return false;
  if (!list.ReplaceAttribute(attribute, values, checkOnly, /*caseSensitive=*/true)) return false;
  if (!checkOnly) MarkModified();
  return true;
}

Attribute* DeclarationLists::RemoveAttributeFromAttList(std::string_view name, AttList& list) {
  // A loaded list may hold names that differ only in case, whatever the model's setting.
  Attribute* attribute = list.FindAttribute(name, /*caseSensitive=*/true);
  if (!attribute) attribute = list.FindAttribute(name, IsCaseSensitive());
  if (attribute && list.RemoveAttribute(*attribute)) MarkModified();
  return attribute;
}

bool DeclarationLists::Enlist(AttListUser& object, AttList& list) {
  if (object.AttList()) return false;
  object.SetAttList(&list);
  if (!list.AddObject(object)) return false;
  MarkModified();
  return true;
}

bool DeclarationLists::Delist(AttListUser& object, AttList& list) {
  if (!list.RemoveElement(object)) return false;
  if (object.AttList() == &list) object.SetAttList(nullptr);
  MarkModified();
  return true;
}

DataType* DeclarationLists::AddDataTypeToAttList(std::string_view name, AttList& list) {
  DataType* dataType = FindOrCreateDataType(name);
  return Enlist(*dataType, list) ? dataType : nullptr;
}

DataType* DeclarationLists::RemoveDataTypeFromAttList(std::string_view name, AttList& list) {
  DataType* dataType = DataTypes().FindIf([&](const DataType* d) { return d->Name() == name; });
  return dataType && Delist(*dataType, list) ? dataType : nullptr;
}

void DeclarationLists::RelinkDataTypeAttLists() {
  for (DataType* dataType : dataTypes_) dataType->SetAttList(nullptr);
  for (AttList* list : dataTypeAttLists_) list->LinkDataTypes();
}

void DeclarationLists::SetDataTypeLinkPendingAll(bool pending) {
  for (AttList* list : elementAttLists_) list->SetDataTypeLinkPending(pending);
  for (AttList* list : dataTypeAttLists_) list->SetDataTypeLinkPending(pending);
}

}  // namespace varnolt

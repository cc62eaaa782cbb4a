// Attribute lists, attributes, data types and entities.
#include <utility>

#include "model/declarations/value_rules.h"
#include "model/model.h"
#include "model/stream/code_tables.h"
#include "model/stream/model_builder.h"

namespace varnolt {
namespace {

// An object belongs to one list: the last to name it.
void Enlist(AttListUser& object, AttList& list) {
  // An object named twice by the same list is also taken out first, and so is not entered twice.
  if (AttList* former = object.AttList()) former->RemoveElement(object);
  list.AddObject(object);
}

}  // namespace

// The attribute stays with the builder until EndAttribute has checked it as a whole, so its parts
// may come in any order. While one is open, a second is refused and the first goes on. Beginning
// attributeBlock_ turns titles and lines away from the list and towards the attribute.
bool ModelBuilder::BeginAttribute(const String& name) {
  if (!Current<AttList>() || attribute_) return false;
  attribute_ = std::make_unique<Attribute>(name);
  attributeHasWideValue_ = false;
  attributeBlock_.Begin();
  return true;
}

bool ModelBuilder::IsAttributePart(StreamCode code) {
  return code == StreamCode::NotationMember || code == StreamCode::NameMember ||
         code == StreamCode::DefaultValue || ValueOf(kDeclaredValueCodes, code) ||
         ValueOf(kDefaultCodes, code);
}

bool ModelBuilder::TakeAttributePart(StreamCode code, const String& text) {
  if (!attribute_) return false;
  if (const auto declared = ValueOf(kDeclaredValueCodes, code)) {
    attribute_->SetDeclaredType(*declared);
  } else if (const auto byDefault = ValueOf(kDefaultCodes, code)) {
    attribute_->SetDefaultType(*byDefault);
  } else if (code == StreamCode::DefaultValue) {
    attribute_->AddDefaultValue(text);
  } else {
    // Only NotationMember and NameMember are left here, given what IsAttributePart lets through.
    attribute_->AddAllowableValue(text);
  }
  return true;
}

bool ModelBuilder::EndAttribute() {
  if (!attribute_) return false;
  // Moved out first, so that attribute_ is empty whatever the checks say: a refused attribute is
  // destroyed on return, the next one can begin, and Close finds nothing stray.
  std::unique_ptr<Attribute> attribute = std::move(attribute_);
  attribute->SetTitle(attributeBlock_.Title());
  attribute->SetSummary(attributeBlock_.TakeLines());
  attributeBlock_.End();

  // Never null here: BeginAttribute needs an open list, and Close drops the attribute along with
  // the list.
  AttList& list = *Current<AttList>();
  // Under a setting that ignores case, "Id" and "ID" count as the same name, and the second is
  // refused.
  const bool caseSensitive = options_.caseSensitive.value_or(model_.IsCaseSensitive());
  const bool fit = (!attributeHasWideValue_ || attribute->DeclaredType() == DeclaredValue::CData) &&
                   FaultOfAttribute(*attribute, caseSensitive) == StringId::None &&
                   list.IsNameFree(attribute->Name(), nullptr, caseSensitive);
  return fit && model_.AddAttributeToAttList(std::move(attribute), list);
}

bool ModelBuilder::AddListElement(const String& name) {
  AttList* list = Current<AttList>();
  // One list serves either elements or data types, and its objects cannot be named while an
  // attribute is open.
  if (!list || attribute_ || list->IsForDataTypes() || IsNamedGroupName(name)) return false;
  ElementNode* element = model_.FindOrCreateElement(name);
  if (element) Enlist(*element, *list);
  return element != nullptr;
}

bool ModelBuilder::AddListDataType(const String& name) {
  AttList* list = Current<AttList>();
  // A list can turn into one for data types only while it has no objects; after that, further data
  // types may join it. The pending mark set below lasts until Close.
  if (!list || attribute_ || (!list->IsForDataTypes() && !list->Objects().IsEmpty())) return false;
  model_.MoveToDataTypeAttLists(*list);
  list->SetDataTypeLinkPending(true);
  Enlist(*model_.FindOrCreateDataType(name), *list);
  return true;
}

bool ModelBuilder::EndAttList() {
  AttList* list = Current<AttList>();
  if (!list) return false;
  const String& title = declarationBlock_.Title();
  // Without a title the list keeps the one it has. The result of retitling is not passed on, so it
  // does not affect whether the message is accepted.
  if (!title.IsEmpty()) model_.RetitleAttList(*list, title, /*checkOnly=*/false);
  list->SetSummary(declarationBlock_.TakeLines());
  return Close();
}

bool ModelBuilder::BeginDataType(const String& name) {
  const bool accepted = Open(model_.FindOrCreateDataType(name));
  // Has to follow Open, which begins the block afresh. The name then serves as title if the stream
  // gives none.
  declarationBlock_.SetDefaultTitle(name);
  return accepted;
}

bool ModelBuilder::SetDataTypeId(StreamCode code, const String& text) {
  DataType* dataType = Current<DataType>();
  if (!dataType) return false;
  if (code == StreamCode::DataTypeSystemId) {
    dataType->SetSystemId(text);
  } else {
    dataType->SetPublicId(text);
  }
  return true;
}

bool ModelBuilder::EndDataType() {
  DataType* dataType = Current<DataType>();
  if (!dataType) return false;
  const String& title = declarationBlock_.Title();
  const DataType* holder = model_.FindDataTypeByTitle(title);
  // A title held by another data type is not taken: if "jpeg" is already titled Picture, "gif"
  // keeps the title it had, and the message is still accepted.
  if (!title.IsEmpty() && (!holder || holder == dataType)) dataType->SetTitle(title);
  dataType->SetSummary(declarationBlock_.TakeLines());
  return Close();
}

bool ModelBuilder::BeginEntity(const String& name, bool parameter) {
  // Looked up before anything is created, since afterwards the name would always be found. A known
  // name opens a null Entity, so the first declaration stands, whereas BeginDataType reopens a
  // data type that exists.
  const bool known = model_.FindEntity(name, parameter) != nullptr;
  const bool accepted = Open(known ? nullptr : model_.FindOrCreateEntity(name, parameter));
  declarationBlock_.SetDefaultTitle(name);
  return accepted;
}

bool ModelBuilder::IsEntityPart(StreamCode code) {
  using enum StreamCode;
  return code == EntityPublicId || code == EntitySystemId || code == EntityDataType ||
         code == DataAttribute || code == DataAttributeValue || ValueOf(kLocalEntityCodes, code) ||
         ValueOf(kExternalEntityCodes, code);
}

bool ModelBuilder::TakeEntityPart(StreamCode code, const String& text) {
  Entity* entity = Current<Entity>();
  // With a null Entity the parts of a repeated declaration are accepted and dropped; with no
  // entity open they are refused.
  if (!entity) return std::holds_alternative<Entity*>(open_);

  if (const auto type = ValueOf(kLocalEntityCodes, code)) {
    entity->SetType(*type);
    entity->SetLocalValue(text);
    return true;
  }
  // Once a local type is set, identifiers, data types, data attributes and external types are
  // refused.
  if (entity->IsLocal()) return false;

  std::vector<DataAttrAssignment>& assignments = entity->DataAttributes();
  // The cases that return leave the entity's type alone; those that break go on to set it. A type
  // therefore has to follow the identifiers, or a later identifier would turn it back into
  // ExternalText.
  switch (code) {
    case StreamCode::EntityPublicId: entity->SetPublicId(text); break;
    case StreamCode::EntitySystemId: entity->SetSystemId(text); break;
    case StreamCode::EntityDataType:
      entity->SetDataType(model_.FindOrCreateDataType(text));
      return true;
    case StreamCode::DataAttribute: assignments.push_back({text}); return true;
    case StreamCode::DataAttributeValue:
      // Values belong to the attribute named last: one name followed by "10" and "20" gives a
      // single assignment with two values. A value ahead of any name is refused.
      if (!assignments.empty()) assignments.back().values.push_back(text);
      return !assignments.empty();
    default: break;
  }
  // An identifier makes it plain text, until a type follows.
  entity->SetType(ValueOf(kExternalEntityCodes, code).value_or(EntityType::ExternalText));
  return true;
}

bool ModelBuilder::EndEntity() {
  if (!std::holds_alternative<Entity*>(open_)) return false;
  // A repeated declaration has nothing to store, but still has to be closed.
  if (Entity* entity = Current<Entity>()) {
    const String& title = declarationBlock_.Title();
    const Entity* holder = model_.FindEntityByTitle(title);
    if (!title.IsEmpty() && (!holder || holder == entity)) entity->SetTitle(title);
    entity->SetDescription(declarationBlock_.TakeLines());
  }
  return Close();
}

}  // namespace varnolt

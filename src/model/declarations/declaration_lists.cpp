// Entities, insertions and data types.
#include "model/declarations/declaration_lists.h"

#include <algorithm>

namespace varnolt {

DeclarationLists::DeclarationLists() = default;
DeclarationLists::~DeclarationLists() = default;

void DeclarationLists::ClearDeclarationReadOnlyMarks() {
  const auto clear = [](const auto& list) {
    for (Declaration* declaration : list) declaration->SetReadOnly(false);
  };
  clear(elementAttLists_);
  clear(dataTypeAttLists_);
  clear(attributes_);
  clear(entities_);
  clear(dataTypes_);
}

Entity* DeclarationLists::FindEntity(std::string_view name, bool parameter) const {
  return FirstMatch<Entity>(entityIndex_.WithKey(name), [&](const Entity& entity) {
    return entity.IsParameter() == parameter && entity.Name().Equals(name, IsCaseSensitive());
  });
}

Entity* DeclarationLists::FindEntityByTitle(std::string_view title) const {
  return FirstMatch<Entity>(entityIndex_.WithTitle(title));
}

Entity* DeclarationLists::FindOrCreateEntity(std::string_view name, bool parameter) {
  if (Entity* found = FindEntity(name, parameter)) return found;
  auto entity = std::make_unique<Entity>(name);
  entity->SetParameterFlag(parameter);
  entity->SetTitle(entityIndex_.UniqueTitle(name, kFirstTitleNumber));
  return AddEntity(std::move(entity));
}

Entity* DeclarationLists::AddEntity(std::unique_ptr<Entity> entity) {
  entityIndex_.Add(*entity);
  MarkModified();
  return entities_.Append(std::move(entity));
}

std::unique_ptr<Entity> DeclarationLists::RemoveEntity(Entity& entity) {
  auto removed = entities_.Remove(&entity);
  if (!removed) return nullptr;
  entityIndex_.Remove(entity);
  insertions_.RemoveIf([&](const Entity* insertion) { return insertion == &entity; });
  MarkModified();
  return removed;
}

void DeclarationLists::AddInsertion(Entity& insertion, std::optional<std::size_t> before) {
  const std::size_t end = insertions_.size();
  insertions_.InsertAt(std::min(before.value_or(end), end), &insertion);
  MarkModified();
}

Entity* DeclarationLists::RemoveInsertion(std::size_t row) {
  if (row >= insertions_.size()) return nullptr;
  MarkModified();
  return insertions_.RemoveAt(row);
}

DataType* DeclarationLists::FindDataType(std::string_view name) const {
  return FirstMatch<DataType>(dataTypeIndex_.WithKey(name), [&](const DataType& dataType) {
    return dataType.Name().Equals(name, IsCaseSensitive());
  });
}

DataType* DeclarationLists::FindDataTypeByTitle(std::string_view title) const {
  return FirstMatch<DataType>(dataTypeIndex_.WithTitle(title));
}

DataType* DeclarationLists::FindOrCreateDataType(std::string_view name) {
  if (DataType* found = FindDataType(name)) return found;
  auto dataType = std::make_unique<DataType>(name);
  dataType->SetTitle(dataTypeIndex_.UniqueTitle(name, kFirstTitleNumber));
  return AddDataType(std::move(dataType));
}

DataType* DeclarationLists::AddDataType(std::unique_ptr<DataType> dataType) {
  dataTypeIndex_.Add(*dataType);
  MarkModified();
  return dataTypes_.Append(std::move(dataType));
}

bool DeclarationLists::ReplaceDataType(DataType& dataType, const DataType& values) {
  if (DataTypes().Contains(&dataType)) {
    const auto isOther = [&](const DataType* found) { return found && found != &dataType; };
    if (isOther(FindDataType(values.Name())) || isOther(FindDataTypeByTitle(values.Title()))) {
      return false;
    }
    MarkModified();
  }
  dataType.SetTitle(values.Title());
  dataType.SetName(values.Name());
  dataType.CopyIdsFrom(values);
  dataType.SetAttList(values.AttList());
  dataType.SetSummary(values.Summary());
  return true;
}

std::unique_ptr<DataType> DeclarationLists::RemoveDataType(DataType& dataType) {
  auto removed = dataTypes_.Remove(&dataType);
  if (!removed) return nullptr;
  dataTypeIndex_.Remove(dataType);
  for (AttList* list : dataTypeAttLists_) Delist(dataType, *list);
  for (Entity* entity : entities_) {
    if (entity->DataType() == &dataType) entity->SetDataType(nullptr);
  }
  MarkModified();
  return removed;
}

}  // namespace varnolt

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "model/declarations/att_list.h"
#include "model/declarations/attribute.h"
#include "model/declarations/data_type.h"
#include "model/declarations/declaration_index.h"
#include "model/declarations/entity.h"
#include "model/foundation/ptr_list.h"

namespace varnolt {

enum class AttListKind { Elements, DataTypes };

// The half of a model that holds its declarations, each list in the order of creation.
//
// Names are compared under the model's case flag, titles without case. A change marks the model
// modified, but is neither journalled nor shown to the views. A removal hands the record back,
// or null when it was not there.
class DeclarationLists {
 public:
  DeclarationLists(const DeclarationLists&) = delete;
  DeclarationLists& operator=(const DeclarationLists&) = delete;

  virtual const String& Name() const = 0;
  virtual bool IsCaseSensitive() const = 0;
  virtual ElementNode* FindOrCreateElement(std::string_view name) = 0;

  // Attribute lists. Both kinds share one space of titles.
  const PtrList<AttList>& ElementAttLists() const { return elementAttLists_.Items(); }
  const PtrList<AttList>& DataTypeAttLists() const { return dataTypeAttLists_.Items(); }
  const PtrList<AttList>& AttLists(AttListKind kind) const;
  AttList* FindElementAttList(std::string_view title) const;
  AttList* FindDataTypeAttList(std::string_view title) const;
  // An empty title always makes a new list, which is named after the model.
  AttList* FindOrCreateAttList(std::string_view title, AttListKind kind);
  AttList* AddElementAttList(std::unique_ptr<AttList> list);
  AttList* AddDataTypeAttList(std::unique_ptr<AttList> list);
  // Gives a list outside the model the title that adding it would.
  void MakeTitleUnique(AttList& list);
  // Returns whether the title was free. A taken one is numbered from "-002".
  bool RetitleAttList(AttList& list, std::string_view title, bool checkOnly);
  // A list of this model like the other model's `source`: an equal one, or a new one.
  AttList* CopyAttListInto(const AttList& source);
  // Turns an element attribute list of this model into its last data-type attribute list.
  void MoveToDataTypeAttLists(AttList& list);
  // The list's objects lose their links to it.
  std::unique_ptr<AttList> RemoveElementAttList(AttList& list);
  std::unique_ptr<AttList> RemoveDataTypeAttList(AttList& list);
  void DeleteAll(AttListKind kind);

  // The objects of attribute lists. Adding creates a missing object, and gives null for one that
  // has a list already.
  ElementNode* AddElementToAttList(std::string_view name, AttList& list);
  DataType* AddDataTypeToAttList(std::string_view name, AttList& list);
  ElementNode* RemoveElementFromAttList(std::string_view name, AttList& list);
  DataType* RemoveDataTypeFromAttList(std::string_view name, AttList& list);
  void RelinkDataTypeAttLists();
  void SetDataTypeLinkPendingAll(bool pending);

  // Attributes. One that no list uses any more stays registered.
  const PtrList<Attribute>& Attributes() const { return attributes_.Items(); }
  Attribute* FindAttributeByTitle(std::string_view title) const;
  // False when its title belongs to another attribute and the model has none equal to it.
  bool CanRegisterAttribute(const Attribute& attribute) const;
  // Returns the attribute to use from now on: this one under a unique title, or an equal one that
  // the model had already.
  Attribute* RegisterAttribute(std::unique_ptr<Attribute> attribute);
  // False when the list has an attribute of that name.
  bool AddAttributeToAttList(std::unique_ptr<Attribute> attribute, AttList& list);
  bool AddAttributeToAttList(Attribute& registered, AttList& list);
  // Whether the name is free in every list that shares the attribute.
  bool CanRenameAttribute(const Attribute& attribute, std::string_view name,
                          bool caseSensitive) const;
  // False when the new title is another attribute's, or the new name is taken in `list` or in
  // another list that shares the attribute.
  bool ReplaceAttribute(Attribute& attribute, const Attribute& values, AttList& list,
                        bool checkOnly);
  Attribute* RemoveAttributeFromAttList(std::string_view name, AttList& list);

  // Entities. Removing one takes it out of the ordered insertions too.
  const PtrList<Entity>& Entities() const { return entities_.Items(); }
  Entity* FindEntity(std::string_view name, bool parameter) const;
  Entity* FindEntityByTitle(std::string_view title) const;
  Entity* FindOrCreateEntity(std::string_view name, bool parameter);
  Entity* AddEntity(std::unique_ptr<Entity> entity);
  std::unique_ptr<Entity> RemoveEntity(Entity& entity);
  std::unique_ptr<Entity> PurgeEntity(Entity& entity) { return RemoveEntity(entity); }

  // The insertions in the order in which the model uses them; one may be used more than once.
  const PtrList<Entity>& Insertions() const { return insertions_; }
  // In front of the row `before`, or at the end.
  void AddInsertion(Entity& insertion, std::optional<std::size_t> before = std::nullopt);
  Entity* RemoveInsertion(std::size_t row);

  // Data types. Removing one takes it away from the entities and attribute lists that name it.
  const PtrList<DataType>& DataTypes() const { return dataTypes_.Items(); }
  DataType* FindDataType(std::string_view name) const;
  DataType* FindDataTypeByTitle(std::string_view title) const;
  DataType* FindOrCreateDataType(std::string_view name);
  DataType* AddDataType(std::unique_ptr<DataType> dataType);
  // False when `dataType` is the model's and the new name or title is another's.
  bool ReplaceDataType(DataType& dataType, const DataType& values);
  std::unique_ptr<DataType> RemoveDataType(DataType& dataType);

 protected:
  DeclarationLists();
  virtual ~DeclarationLists();

  // Sets the modified flag without telling the views.
  virtual void MarkModified() = 0;
  void ClearDeclarationReadOnlyMarks();

 private:
  OwningList<AttList>& OwnedAttLists(AttListKind kind);
  AttList* FindAttList(std::string_view title, AttListKind kind) const;
  AttList* AddAttList(std::unique_ptr<AttList> list, AttListKind kind);
  std::unique_ptr<AttList> RemoveAttList(AttList& list, AttListKind kind);
  bool Enlist(AttListUser& object, AttList& list);
  bool Delist(AttListUser& object, AttList& list);
  Attribute* FindEqualAttribute(const Attribute& attribute) const;
  Attribute& ImportAttribute(const Attribute& source);

  DeclarationIndex attListIndex_;
  DeclarationIndex attributeIndex_;
  DeclarationIndex dataTypeIndex_;
  DeclarationIndex entityIndex_;
  OwningList<Attribute> attributes_;
  OwningList<DataType> dataTypes_;
  OwningList<Entity> entities_;
  PtrList<Entity> insertions_;
  OwningList<AttList> elementAttLists_;
  OwningList<AttList> dataTypeAttLists_;
};

}  // namespace varnolt

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "model/declarations/attribute.h"
#include "model/declarations/declaration.h"
#include "model/foundation/ptr_list.h"

namespace varnolt {

class AttList;
class DataType;
class ElementNode;

// What an attribute list can apply to: an element definition or a data type.
//
// Its link to a list and its place among a list's objects are set apart, because an element
// that waits in the undo journal keeps only the link. Neither can dangle: the link turns null
// when the list dies, and a user that dies leaves every list that holds it.
class AttListUser {
 public:
  AttListUser(const AttListUser&) = delete;
  AttListUser& operator=(const AttListUser&) = delete;
  virtual ~AttListUser();

  virtual const String& Name() const = 0;

  varnolt::AttList* AttList() const { return link_ ? *link_ : nullptr; }
  void SetAttList(varnolt::AttList* list);
  // Leaves the objects of every list, but keeps the link.
  void LeaveAttLists();

 protected:
  AttListUser() = default;

 private:
  friend class varnolt::AttList;

  std::shared_ptr<varnolt::AttList*> link_;
  PtrList<varnolt::AttList> listedIn_;
};

// An attribute list declaration: some attributes, and the elements or the data types (its
// objects) that they apply to. It owns neither.
class AttList : public Declaration {
 public:
  AttList();
  ~AttList() override;

  // Shared only with copies, which may come to stand in for the list.
  std::size_t Id() const { return id_; }

  const PtrList<Attribute>& Attributes() const { return attributes_; }
  Attribute* FindAttribute(std::string_view name, bool caseSensitive) const;
  bool IsNameFree(std::string_view name, const Attribute* excepted, bool caseSensitive) const;
  bool HasRequired() const;

  // Refused when another attribute of the list has the name.
  bool AddAttribute(Attribute& attribute, bool caseSensitive);
  // The target keeps its identity, so every list that shares it sees the change.
  bool ReplaceAttribute(Attribute& target, const Attribute& values, bool checkOnly,
                        bool caseSensitive) const;
  bool RemoveAttribute(const Attribute& attribute) { return attributes_.Remove(&attribute); }

  const PtrList<AttListUser>& Objects() const { return objects_; }
  PtrList<ElementNode> Elements() const;
  PtrList<DataType> DataTypes() const;
  bool HasObject(const AttListUser& object) const { return object.listedIn_.Contains(this); }

  // These leave the object's own link alone, and return whether they changed the list.
  bool AddObject(AttListUser& object);
  bool RemoveElement(AttListUser& object);  // a data type just as well
  // These point the link of every object, or of those of one kind, at this list.
  void LinkObjects();
  void LinkElements();
  void LinkDataTypes();

  // Whether a model holds it among its data-type attribute lists.
  bool IsForDataTypes() const { return forDataTypes_; }

  // Set while a list that is being read has data types which do not link to it yet.
  bool DataTypeLinkPending() const { return dataTypeLinkPending_; }
  void SetDataTypeLinkPending(bool pending) { dataTypeLinkPending_ = pending; }

 private:
  friend class AttListUser;
  friend class DeclarationLists;
  friend std::unique_ptr<AttList> CopyAttList(const AttList& source, bool withObjects);

  std::size_t id_;
  PtrList<Attribute> attributes_;
  PtrList<AttListUser> objects_;
  std::shared_ptr<AttList*> self_ = std::make_shared<AttList*>(this);  // what the links share
  bool forDataTypes_ = false;
  bool dataTypeLinkPending_ = false;
};

// An editable list with the source's title that shares its attributes, without its summary.
std::unique_ptr<AttList> CopyAttList(const AttList& source, bool withObjects);

}  // namespace varnolt

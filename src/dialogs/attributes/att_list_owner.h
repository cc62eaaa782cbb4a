#pragma once

#include "model/model.h"

namespace varnolt {

// The element or the data type whose attribute list is being edited, with the model's operations
// for its kind of list.
class AttListOwner {
 public:
  AttListOwner(Model& model, ElementNode& element)
      : model_(model),
        user_(element),
        kind_(AttListKind::Elements),
        readOnly_(element.IsReadOnly()) {}
  AttListOwner(Model& model, DataType& dataType)
      : model_(model),
        user_(dataType),
        kind_(AttListKind::DataTypes),
        readOnly_(dataType.IsReadOnly()) {}

  Model& GetModel() const { return model_; }
  const String& Name() const { return user_.Name(); }
  bool IsDataType() const { return kind_ == AttListKind::DataTypes; }
  bool IsReadOnly() const { return readOnly_; }
  // A dialog's caption, followed by the owner's kind and name.
  String Caption(std::string_view start) const;

  // All of the model's lists of its kind.
  const PtrList<AttList>& Lists() const { return model_.AttLists(kind_); }
  // Gives it an empty one if it has none.
  AttList& EnsureList() const;
  void Join(AttList& list) const;
  // Leaves the list for an editable copy of it, which it returns. Null if it was not in the list.
  AttList* SplitFrom(AttList& list) const;
  void DeleteList(AttList& list) const;
  // Renews the links of all of its kind to their lists.
  void Relink() const;

 private:
  Model& model_;
  AttListUser& user_;
  AttListKind kind_;
  bool readOnly_;
};

}  // namespace varnolt

#include "dialogs/attributes/att_list_owner.h"

#include <utility>

#include "model/foundation/format.h"

namespace varnolt {

String AttListOwner::Caption(std::string_view start) const {
  return Format(IsDataType() ? StringId::SelectedDataTypeCaption : StringId::SelectedElementCaption,
                start, Name());
}

AttList& AttListOwner::EnsureList() const {
  if (AttList* list = user_.AttList()) return *list;
  AttList& list = *model_.FindOrCreateAttList({}, kind_);
  Join(list);
  return list;
}

void AttListOwner::Join(AttList& list) const {
  if (IsDataType()) {
    model_.AddDataTypeToAttList(Name(), list);
  } else {
    model_.AddElementToAttList(Name(), list);
    // That moves the element in its table, whose order picks the root of an unreferenced cycle.
    model_.NotifyViews(nullptr, ModelChange::NodeChanged);
  }
}

AttList* AttListOwner::SplitFrom(AttList& list) const {
  const bool left = IsDataType() ? model_.RemoveDataTypeFromAttList(Name(), list) != nullptr
                                 : model_.RemoveElementFromAttList(Name(), list) != nullptr;
  if (!left) return nullptr;
  auto copy = CopyAttList(list, /*withObjects=*/false);
  AttList* own = IsDataType() ? model_.AddDataTypeAttList(std::move(copy))
                              : model_.AddElementAttList(std::move(copy));
  Join(*own);
  return own;
}

void AttListOwner::DeleteList(AttList& list) const {
  if (IsDataType()) {
    model_.RemoveDataTypeAttList(list);
  } else {
    model_.RemoveElementAttList(list);
  }
}

void AttListOwner::Relink() const {
  if (IsDataType()) {
    model_.RelinkDataTypeAttLists();
  } else {
    model_.RelinkElementAttLists();
  }
}

}  // namespace varnolt

/*
 * Asks for a definition's name and an occurrence, and gives both to a reference. The name is typed
 * or, through Command, comes from the browse dialog, after which this dialog tries to end at once.
 * Validate makes sure that the name has a definition, creating one if needed, so that End can
 * retarget the reference by name alone.
 */
#include "dialogs/elements/choose_element_dlg.h"

#include "dialogs/common/refusal.h"
#include "dialogs/elements/browse_elements_dlg.h"
#include "dialogs/elements/edit_element_dlg.h"
#include "model/foundation/valid_name.h"
#include "resources/dialogs/common.h"

namespace varnolt {
namespace {

bool LeadsToNamedGroup(ModelNode& node) {
  return SkipOccurrence(node).Category() == NodeCategory::NamedGroup;
}

}  // namespace

ChooseElementDlg::ChooseElementDlg(Model& model, ModelNode& node)
    : DataDlgWin(LeadsToNamedGroup(node) ? DialogId::ChooseNamedGroup : DialogId::ChooseElement),
      model_(model),
      node_(node),
      reference_(SkipOccurrence(node)),
      category_(LeadsToNamedGroup(node) ? NodeCategory::NamedGroup : NodeCategory::Element) {}

void ChooseElementDlg::Init() {
  if (const ElementNode* target = reference_.Definition()) {
    OfferName(WithoutGroupPrefix(target->Name()));
  }
  // Only the choice of name is locked here; the occurrence buttons are left as they are.
  if (GetReadOnlyState(&reference_) == ReadOnlyState::DefinitionOnly) {
    nameField_.Disable();
    Item(common_item::kBrowse).Disable();
  }
  const ModelNode* parent = reference_.Parent();
  // Directly under an exception, One is the only occurrence left to choose.
  if (parent && parent->Category() == NodeCategory::Exception) OfferOnlyOne();
}

void ChooseElementDlg::OfferName(std::string_view name) {
  offeredName_ = name;
  name_.Set(name);
}

void ChooseElementDlg::OfferOnlyOne() {
  for (const auto [id, kind] : kOccurrenceButtons) Item(id).Enable(kind == NodeKind::One);
  PutCaretAtStart(nameField_);
}

void ChooseElementDlg::Command(int id) {
  if (id != common_item::kBrowse) return;
  if (const std::optional<String> name = BrowseElements(model_, category_)) {
    OfferName(*name);
    EndIfValid();
  }
}

bool ChooseElementDlg::Validate() {
  nameField_.Store();
  if (name_.Text().IsEmpty()) return RefuseQuietly(StringId::ElementNameRequired, nameField_);
  if (!IsValidName(name_.Text())) return Refuse(StringId::InvalidNameToReplace);
  // An existing definition is accepted as it stands; otherwise OK depends on the user completing a
  // new one.
  return model_.FindDefinition(ChosenName()) || CreateDefinition();
}

bool ChooseElementDlg::CreateDefinition() {
  // Read before the definition is added, so that cancelling can put the flag back as it was.
  const bool wasModified = model_.IsModified();
  ElementNode& definition = *model_.FindOrCreateElement(ChosenName());
  // The dialog edits a node, so the definition has to exist before it runs. The name is fixed
  // there so that it still matches ChosenName afterwards.
  if (RunDialog<EditElementDlg>(model_, definition, NameField::Fixed) == EndCode::Ok) return true;

  model_.RemoveNode(&definition);
  model_.SetModified(wasModified);
  nameField_.SelectAllText();
  return false;
}

void ChooseElementDlg::End(EndCode code) {
  if (code != EndCode::Ok) return;
  model_.SetOccurrence(&node_, occurrence_.Chosen());
  if (reference_.IsReference()) {
    model_.RetargetElementReference(&reference_, ChosenName());
  } else {
    platform::Note("type == ELDEF");
  }
}

}  // namespace varnolt

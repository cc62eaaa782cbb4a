/*
 * Edits a definition's name, title and omitted tags, and writes them to the definition only in
 * End. Init fills the fields, OnControl tidies them when the user leaves the name, and Validate
 * tidies them again and tries both new texts without applying them. Rename and Retitle serve both
 * passes through their checkOnly flag. The summary does not wait for OK: Command opens it at once.
 */
#include "dialogs/elements/edit_element_dlg.h"

#include <utility>

#include "dialogs/common/refusal.h"
#include "dialogs/common/summary_dlg.h"
#include "model/foundation/format.h"
#include "model/foundation/valid_name.h"
#include "resources/dialogs/common.h"

namespace varnolt {
namespace {

using namespace element_item;

// The control that the last event of any Edit Element dialog came from. When a dialog ended in its
// name field, the next one tidies its fields at its first event from another control.
int previousControl = platform::kNoId.value;

String Trimmed(String text) { return text.Trim(true, true, /*collapse=*/false); }

// A named group that has no name yet is titled "%". Blanks after a title are part of it.
bool IsNoTitle(std::string_view title) {
  // Leading blanks go first, so that "  %" counts as no title too.
  return WithoutGroupPrefix(String(title).Trim(true, false, /*collapse=*/false)).empty();
}

}  // namespace

EditElementDlg::EditElementDlg(Model& model, ElementNode& definition, NameField nameField)
    : DataDlgWin(definition.IsNamedGroup() ? DialogId::EditNamedGroup : DialogId::EditElement),
      model_(model),
      definition_(definition),
      nameEditable_(nameField == NameField::Editable),
      omissions_(definition.OmitTagFlags()) {}

void EditElementDlg::Init() {
  name_.Set(WithoutGroupPrefix(definition_.Name()));
  if (!IsNoTitle(definition_.Title())) title_.Set(definition_.Title());
  ShowOmissions();

  const bool editable = !definition_.IsReadOnly();
  nameField_.Enable(editable && nameEditable_);
  for (const int id : {kTitle, kOmitStart, kOmitEnd}) Item(id).Enable(editable);
}

void EditElementDlg::ShowOmissions() {
  Item(kOmitStart).CheckBox((omissions_ & kOmitStartTag) != 0);
  Item(kOmitEnd).CheckBox((omissions_ & kOmitEndTag) != 0);
}

void EditElementDlg::OnControl(int id, const ControlInfo& info) {
  // The exchange records the control of every event, so the fields are tidied once on leaving the
  // name and not at each later event.
  if (std::exchange(previousControl, id) == kName && id != kName) NormalizeFields();
  DataDlgWin::OnControl(id, info);
}

void EditElementDlg::Command(int id) {
  if (id == kOmitStart || id == kOmitEnd) {
    // Flips one flag in the dialog's own copy; both boxes are then set from it, and the definition
    // waits for End.
    omissions_ ^= id == kOmitStart ? kOmitStartTag : kOmitEndTag;
    ShowOmissions();
  } else if (id == common_item::kSummary) {
    EditSummary(model_, definition_);
  }
}

void EditElementDlg::NormalizeFields() {
  // The values must be read from the fields before they are trimmed. A name " para " with a title
  // of one blank makes both "para".
  nameField_.Store();
  titleField_.Store();
  name_.Set(Trimmed(name_.Text()));
  if (IsNoTitle(title_.Text())) {
    title_.Set(name_.Text());
    titleField_.SelectAllText();
  }
}

bool EditElementDlg::Validate() {
  // The fields are disabled and End writes nothing, so there is nothing to check.
  if (definition_.IsReadOnly()) return true;
  NormalizeFields();
  if (!IsValidName(name_.Text())) return Refuse(StringId::InvalidNameToReplace, nameField_);
  // Both checks come before either change, so a title already in use cannot leave the definition
  // renamed but not retitled.
  if (!Rename(/*checkOnly=*/true)) {
    return Refuse(Format(StringId::ElementNameExists, name_.Text()), nameField_);
  }
  if (!Retitle(/*checkOnly=*/true)) {
    return Refuse(Format(StringId::ElementTitleExists, title_.Text()), titleField_);
  }
  return true;
}

void EditElementDlg::End(EndCode code) {
  if (code != EndCode::Ok || definition_.IsReadOnly()) return;
  // Lives to the end of the function, so the new name and title are undone together.
  const UndoGroup group(model_.Journal());
  Rename(/*checkOnly=*/false);
  Retitle(/*checkOnly=*/false);
  definition_.SetOmitTags(omissions_);
}

bool EditElementDlg::Rename(bool checkOnly) {
  const String name = EditedText(name_, WithoutGroupPrefix(definition_.Name()));
  return model_.RenameElement(&definition_, FullName(definition_.Category(), name), checkOnly);
}

bool EditElementDlg::Retitle(bool checkOnly) {
  const String title = EditedText(title_, definition_.Title());
  return definition_.IsNamedGroup() ? model_.RetitleNamedGroup(&definition_, title, checkOnly)
                                    : model_.RetitleElement(&definition_, title, checkOnly);
}

}  // namespace varnolt

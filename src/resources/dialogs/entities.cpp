/*
 * Lays out the two list dialogs for insertions and substitutions, and the dialogs that edit a
 * single one. The list dialogs are put together from rows of two cells, paired lists and a column
 * of actions. The editing dialogs draw on two common sets of fields. Helpers that return several
 * items return a vector, which Grid, Row and Form accept in place of single items.
 */
#include "resources/dialogs/entities.h"

#include <string>
#include <utility>
#include <vector>

#include "resources/dialogs/common.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;

// Wider than the 36 characters of NameEdit, because public and system identifiers tend to be
// longer than names.
constexpr int kIdentifierChars = 52;

// Lists with their buttons at the right, level with the first row and not with its label.
template <typename... Items>
std::vector<DialogItem> WithActions(DialogItem lists, Items... buttons) {
  // The blank label takes up the height that the real labels take above the lists, and the spacer
  // below the buttons absorbs the remaining height. The result is always two cells, lists first,
  // which is what the two-column grid in EditInsertions counts on.
  return {std::move(lists), Labelled(" ", Column(std::move(buttons)..., Spacer()))};
}

// The Database button comes from the caller because its caption differs: Edit Insertions shows it
// without the dots, Edit Substitutions uses the common one. Both are disabled and have the same
// id.
std::vector<DialogItem> Declarations(std::string nameLabel, std::string titleLabel, int rows,
                                     DialogItem databaseButton) {
  using namespace entity_list_item;
  return WithActions(SideBySideLists(std::move(nameLabel), kNames, std::move(titleLabel), kTitles,
                                     kScrollBar, rows),
                     Button(kNew, "&New..."), Button(kEdit, "&Edit..."), Button(kDelete, "&Delete"),
                     std::move(databaseButton));
}

// Every change has been made by the time the user leaves, so there is nothing to cancel.
DialogItem DoneButtons(std::string cancel) {
  // Cancel stays in the template, though hidden and disabled, so its id still belongs to a
  // control. The caption passed in is not seen while it stays hidden.
  return Buttons(Ok("D&one"), Cancel(std::move(cancel)).Hidden().Disabled(), Help());
}

DialogTemplate EditInsertions() {
  using namespace insertion_order_item;
  constexpr int kRows = 8;
  // Each half supplies two cells, so the grid has two rows, and the lists and buttons of the lower
  // half line up with those above. Both halves are in one dialog, which is why the lower lists and
  // scroll bar need ids of their own.
  return Dialog(DialogId::EditInsertions, "Edit Insertions",
                Column(Grid(2,
                            Declarations("&Insertion Declarations", "Title", kRows,
                                         Button(common_item::kDatabase, "Data&base").Disabled()),
                            WithActions(SideBySideLists("Inser&tions", kOrderNames, "Title",
                                                        kOrderTitles, kOrderScrollBar, kRows),
                                        Button(kAdd, "<< &Add"), Button(kRemove, ">> &Remove"))),
                       DoneButtons("Cancel")));
}

DialogTemplate EditSubstitutions() {
  constexpr int kRows = 12;
  return Dialog(
      DialogId::EditSubstitutions, "Edit Substitutions",
      Column(Row(Declarations("&Substitution Name", "Substitution Title", kRows, DatabaseButton())),
             DoneButtons("&Cancel")));
}

std::vector<DialogItem> NameFields() {
  return {Field("&Name", NameEdit(entity_item::kName)),
          Field("&Title", NameEdit(entity_item::kTitle))};
}

// Kept apart from NameFields because Insertion joins both sets into one form of four fields, while
// Substitution puts the names at the top and the identifiers in its External group.
std::vector<DialogItem> IdentifierFields() {
  return {Field("&Public ID", Edit(entity_item::kPublicId).Chars(kIdentifierChars)),
          Field("&System ID", Edit(entity_item::kSystemId).Chars(kIdentifierChars))};
}

DialogTemplate Insertion() {
  return Dialog(DialogId::Insertion, "Insertion",
                Column(Form(NameFields(), IdentifierFields()), ClosingButtons(SummaryButton())));
}

DialogTemplate Substitution() {
  using namespace substitution_item;
  DialogItem scope =
      Group("Sco&pe", Radio(kLocalModel, "Local Model"), Radio(kLocalInstance, "Local Instance"),
            Radio(kExternalInstance, "External Instance"));
  // The six types are one group, and the columns split them three and three only to save height.
  // Like scope, this item is moved into the dialog below and must not be used after that.
  DialogItem type = Group(
      "S&ubstitution Type",
      Row(Column(Radio(kReplacementText, "Replacement Text"),
                 Radio(kProcessingInstruction, "Processing Instruction"),
                 Radio(kNonParsedText, "Non-Parsed Text")),
          Column(Radio(kSystemSpecificData, "System Specific Data"),
                 Radio(kNonSgmlData, "Non-SGML Data"), Radio(kSubDocument, "SGML Sub-Document"))));
  return Dialog(
      DialogId::Substitution, "Substitution",
      Column(Form(NameFields()), Row(std::move(scope), std::move(type).Stretch()),
             Group("Local", Row(Label("&Value"), Edit(kValue).Stretch(), Button(kZoom, "&Zoom"))),
             Group("External", Form(IdentifierFields(), Field("Data T&ype", NameEdit(kDataType)),
                                    Field("Data Attrib&utes", NameEdit(kDataAttributes)))),
             ClosingButtons(SummaryButton())));
}

DialogTemplate SubstitutionValue() {
  // The text has the id 329 and the buttons have the captions that the Summary dialog uses, but it
  // is a dialog of its own.
  return Dialog(
      DialogId::SubstitutionValue, "Substitution Value",
      Column(Labelled("&Substitution Value", MultiEdit(substitution_value_item::kValueText)),
             Buttons(Ok(), Cancel("&Cancel"), Help("&Help"))));
}

const DialogFamily kFamily{EditInsertions, Insertion, EditSubstitutions, Substitution,
                           SubstitutionValue};

}  // namespace
}  // namespace varnolt

/*
 * Builds the templates of six dialogs from nested rows, columns and grids, so that positions
 * follow from the contents instead of being written down. Each builder opens the id namespace of
 * its own dialog inside the function, because names such as kTitle and kNew recur with different
 * numbers. The larger parts of the attribute dialog are functions of their own, which Attribute
 * puts together. The builders are local to this file and leave it only through kFamily at the end.
 */
#include "resources/dialogs/attributes.h"

#include "resources/dialogs/common.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;

constexpr int kListRows = 12;
// Shared by the allowable and the default values, so that both lists are equally high.
constexpr int kValueRows = 4;
// Both lists of the group dialog take this width, which keeps their columns equal.
constexpr int kBlockChars = 36;
constexpr int kIdentifierChars = 52;

DialogTemplate EditAttList() {
  using namespace att_list_item;
  DialogItem members =
      Column(Label(kMembersLabel, "Ele&ments in this Group "),
             Row(List(kMembers).Rows(kListRows),
                 Column(Button(kGroup, "&Group..."), Button(kUngroup, "Ungrou&p"))));
  // Read starts hidden. Its access letter, E, is also that of Edit, which matters to code that
  // would show it.
  DialogItem attributes = Labelled(
      "Attri&butes",
      Row(List(kAttributes).Rows(kListRows),
          Column(Button(kNew, "&New..."), Button(kRead, "R&ead...").Hidden(),
                 Button(kEdit, "&Edit..."), Button(kAdd, "&Add..."), Button(kRemove, "&Remove"))));
  // Both halves are moved into the row, so neither may be used after this statement.
  return Dialog(DialogId::EditAttList, "Edit Attribute List",
                Column(Form(Field("T&itle", NameEdit(kTitle))),
                       Row(std::move(members).Tight(), Gap(), std::move(attributes)),
                       Buttons(SummaryButton(), Spacer(), Ok("D&one"), Help())));
}

// The button for a list of such values stands beside that for a single one.
DialogItem DeclaredValues() {
  using namespace attribute_item;
  // Spans both columns, so that a type without a list form fills its row and the next radio button
  // starts at the left again.
  const auto single = [](Id id, std::string text) { return Radio(id, std::move(text)).Span(2); };
  const auto list = [](Id id) { return Radio(id, " "); };  // as high as one with a text
  // The first row is an empty cell and the heading of the right column. The order is that of the
  // display, not of the ids: kId comes second here, but its number, 448, follows those of the
  // name, number and entity types. Code that turns a choice into a type must therefore go by id,
  // not by position.
  return Group(kTypeGroup, "Attribute &Type",
               Grid(2, Spacer(), Text("List"),                                           //
                    single(kCData, "Character Data (CDATA)"),                            //
                    single(kId, "Identifier Value (ID)"),                                //
                    Radio(kIdRef, "Identifier Ref (IDREF)"), list(kIdRefs),              //
                    Radio(kSgmlName, "Name (NAME)"), list(kSgmlNames),                   //
                    Radio(kNameToken, "Name Token (NMTOKEN)"), list(kNameTokens),        //
                    Radio(kNumber, "Number (NUMBER)"), list(kNumbers),                   //
                    Radio(kNumberToken, "Number Token (NUTOKEN)"), list(kNumberTokens),  //
                    Radio(kEntity, "Substitution (ENTITY)"), list(kEntities),            //
                    single(kNotation, "Data Type (NOTATION)"),                           //
                    single(kNameGroup, "Group of Names")));
}

// A field above the list that its values are added to, each with its button.
DialogItem ValueEntry(Id entry, DialogItem add, Id list, DialogItem remove) {
  // The cells fill two rows, entry with add and list with remove. Entry and list start disabled
  // and take no input until the dialog's code enables them, while the buttons keep whatever state
  // the caller gave them.
  return Grid(2, Edit(entry).Disabled(), std::move(add), List(list).Rows(kValueRows).Disabled(),
              Column(std::move(remove)));
}

DialogItem AllowableValues() {
  using namespace attribute_item;
  return Group(kAllowableGroup, "Allowable Values",
               ValueEntry(kAllowableEntry, Button(kAddAllowable, "&Add"), kAllowables,
                          Button(kDeleteAllowable, "D&elete")));
}

DialogItem DefaultValue() {
  using namespace attribute_item;
  // Six radio buttons make two rows of three. The captions Add and Delete occur twice in this
  // dialog, so their access letters differ: A and E for the allowable values, D and L for the
  // defaults.
  return Group(
      kDefaultGroup, "Default &Value",
      Grid(3, Radio(kValue, "Value"), Radio(kFixed, "FIXED"), Radio(kRequired, "REQUIRED"),
           Radio(kImplied, "IMPLIED"), Radio(kCurrent, "CURRENT"), Radio(kConRef, "CONREF")),
      ValueEntry(kDefaultEntry, Button(kAddDefault, "A&dd"), kDefaults,
                 Button(kDeleteDefault, "De&lete")));
}

DialogTemplate Attribute() {
  using namespace attribute_item;
  return Dialog(DialogId::Attribute, "Attribute",
                Column(Form(Field("&Name", NameEdit(kName)), Field("T&itle", NameEdit(kTitle))),
                       Row(DeclaredValues(), Column(AllowableValues(), DefaultValue())),
                       ClosingButtons(SummaryButton())));
}

// The plain name Group is taken by the frame function that DeclaredValues calls; a builder of that
// name would hide it.
DialogTemplate Grouping() {
  using namespace group_item;
  // Both lists name the same scroll bar and show the same number of rows, so that a row of one
  // stays beside its partner in the other. Changing only one of them would break the pairing. The
  // bar itself is placed once, next to the right list.
  const auto blocks = [](Id id) {
    return MultiList(id).Chars(kBlockChars).Rows(kVisibleRows).ScrolledBy(kScrollBar);
  };
  return Dialog(
      DialogId::Group, "Group",
      Column(
          Row(Column(Label(kMembersLabel, "&Element Groups"), blocks(kMembers)).Tight(),
              Labelled("Attribute &Lists", Row(blocks(kAttributes), VScroll(kScrollBar)).Tight()))
              .Tight(),
          ClosingButtons()));
}

DialogTemplate BrowseAttributes() {
  using namespace browse_attributes_item;
  // The two lists form one table of names and titles, and a single scroll bar serves both.
  return Dialog(DialogId::BrowseAttributes, "Browse Attributes",
                Column(SideBySideLists("Attribute &Name", kNames, "Attribute Title", kTitles,
                                       kScrollBar, kVisibleRows),
                       ClosingButtons(DatabaseButton())));
}

DialogTemplate EditDataTypes() {
  using namespace data_types_item;
  // New is the only button beside the lists that starts enabled; the dialog's code has to enable
  // the others. The bottom row is spelled out, not taken from ClosingButtons, as Database starts
  // disabled, OK reads Done and Cancel is hidden. The hidden buttons still exist under their ids.
  return Dialog(
      DialogId::EditDataTypes, "Edit Data Types",
      Column(Row(SideBySideLists("Data &Type Name", kNames, "Data Type Title", kTitles, kScrollBar,
                                 kListRows),
                 Labelled(" ", Column(Button(kNew, "&New..."),
                                      Button(kRead, "&Read...").Disabled().Hidden(),
                                      Button(kEdit, "&Edit...").Disabled(),
                                      Button(kDelete, "&Delete").Disabled(),
                                      Button(kAttributes, "Attrib&utes").Disabled(), Spacer()))),
             Buttons(Button(common_item::kDatabase, "D&atabase...").Disabled(), Spacer(),
                     Ok("D&one"), Cancel().Disabled().Hidden(), Help())));
}

DialogTemplate DataType() {
  using namespace data_type_item;
  // Pairs a check box with the field under it. The field starts disabled, so it takes no text
  // until the dialog's code enables it.
  const auto identifier = [](Id box, std::string label, Id field) {
    return Column(Check(box, std::move(label)), Edit(field).Chars(kIdentifierChars).Disabled())
        .Tight();
  };
  return Dialog(DialogId::DataType, "Data Type",
                Column(Form(Field("&Name", NameEdit(kName)), Field("&Title", NameEdit(kTitle))),
                       identifier(kHasSystemId, "&System Identifier", kSystemId),
                       identifier(kHasPublicId, "&Public Identifier", kPublicId),
                       ClosingButtons(SummaryButton())));
}

// Takes the functions themselves, not their results. Nothing refers to this object later, so its
// construction is what makes the dialogs known. A new builder has to be added here, or it stays
// unused.
const DialogFamily kFamily{EditAttList,      Attribute,     Grouping,
                           BrowseAttributes, EditDataTypes, DataType};

}  // namespace
}  // namespace varnolt

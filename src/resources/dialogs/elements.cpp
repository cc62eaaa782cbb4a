/*
 * Lays out the dialogs that edit elements and named groups, choose the nodes of a tree, and
 * delete, browse or find objects. Small helpers return the parts that several dialogs share, and
 * each builder sets them in a column that ends with a row of buttons. The builders take no data:
 * they fix ids, captions and layout, and kFamily passes them on as functions.
 */
#include "resources/dialogs/elements.h"

#include "resources/dialogs/common.h"
#include "resources/pictures.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;

DialogItem NameAndTitle() {
  using namespace element_item;
  return Form(Field("&Name", NameEdit(kName)), Field("&Title", NameEdit(kTitle)));
}

// Summary goes to the left end of the last row, because ClosingButtons puts a spacer after the
// buttons it is given. Its mnemonic M stays clear of N, T, S and E, which the fields and check
// boxes use.
DialogTemplate EditElement() {
  using namespace element_item;
  return Dialog(DialogId::EditElement, "Edit Element",
                Column(NameAndTitle(),
                       Group("Tags", Check(kOmitStart, "Allow omission at &Start"),
                             Check(kOmitEnd, "Allow omission at &End")),
                       ClosingButtons(SummaryButton())));
}

DialogTemplate EditNamedGroup() {
  return Dialog(DialogId::EditNamedGroup, "Edit Named Group",
                Column(NameAndTitle(), ClosingButtons(SummaryButton())));
}

// These calls are the one place here where a control id and its picture are paired. A new kind
// needs both an id in kind_item and a PictureId.
DialogItem Kind(Id id, std::string text, PictureId icon) {
  return Radio(id, std::move(text)).Icon(PictureSvg(icon));
}

// The ids are not a run: between kOne (411) and kZeroOrMore (418) lies kSelection (413), which
// ChooseConnector puts in its other group. Code that treated them as a range would reach into both
// groups. The mnemonic M is taken here too, so SummaryButton, which also uses M, would compete
// with "One or more" in the same dialog.
DialogItem Occurrences() {
  using namespace kind_item;
  return Group("Occurrence:", Kind(kOne, "On&e", PictureId::OneIcon),
               Kind(kZeroOrOne, "&Zero or one", PictureId::ZeroOrOneIcon),
               Kind(kOneOrMore, "One or &more", PictureId::OneOrMoreIcon),
               Kind(kZeroOrMore, "Ze&ro or more", PictureId::ZeroOrMoreIcon));
}

// The name field and the Browse button keep the same ids in both dialogs built here. Only the
// dialog id and the caption tell the two apart, so a change to the layout affects both.
DialogTemplate ChooseReference(DialogId id, std::string caption) {
  return Dialog(id, std::move(caption),
                Column(Row(Label("&Name"), NameEdit(element_item::kName),
                           Button(common_item::kBrowse, "&Browse...")),
                       Occurrences(), ClosingButtons()));
}

DialogTemplate ChooseElement() {
  return ChooseReference(DialogId::ChooseElement, "Choose Element");
}

DialogTemplate ChooseNamedGroup() {
  return ChooseReference(DialogId::ChooseNamedGroup, "Choose Named Group");
}

DialogTemplate ChooseConnector() {
  using namespace kind_item;
  return Dialog(
      DialogId::ChooseConnector, "Choose Connector",
      Column(Row(Group("Connector Type:", Kind(kOrdered, "Or&dered", PictureId::OrderedIcon),
                       Kind(kUnordered, "&Unordered", PictureId::UnorderedIcon),
                       Kind(kSelection, "&Selection", PictureId::SelectionIcon)),
                 Occurrences()),
             ClosingButtons()));
}

DialogTemplate ChooseTerminal() {
  using namespace kind_item;
  using enum PictureId;
  return Dialog(DialogId::ChooseTerminal, "Choose Terminal",
                Column(Group("Terminal Type:",
                             Kind(kPcdata, "&Processable Character Data (PCDATA)", PcdataIcon),
                             Kind(kRcdata, "&Replaceable Character Data (RCDATA)", RcdataIcon),
                             Kind(kCdata, "&Character Data (CDATA)", CdataIcon),
                             Kind(kAny, "&Elements or text (ANY)", AnyIcon),
                             Kind(kEmpty, "&No content (EMPTY)", EmptyIcon)),
                       ClosingButtons()));
}

DialogTemplate DeleteObject() {
  using namespace delete_item;
  // The name, title and message have ids but no words, since they depend on the object; they must
  // be filled in when the dialog opens.
  return Dialog(DialogId::DeleteObject, "Delete Object",
                Column(Column(Text(kName), Text(kTitle)).Tight(), Rule(), Paragraph(kMessage),
                       ClosingButtons()));
}

DialogTemplate BrowseElements() {
  using namespace browse_item;
  // The row count stands in the header beside the ids, not in a local constant as in the database
  // browser, so other code can use the same 15. Check such uses before changing it.
  return Dialog(DialogId::BrowseElements, "Browse ",
                Column(SideBySideLists("Element &Name", kNames, "Element Title", kTitles,
                                       kScrollBar, kVisibleRows),
                       ClosingButtons(DatabaseButton())));
}

DialogTemplate FindReplace() {
  using namespace find_item;
  // Enter should repeat the search, so Find Next is made the default button and OK gives up that
  // role. Without Default(false) two buttons would claim it.
  return Dialog(
      DialogId::FindReplace, " Find/Replace Element",
      Column(Row(Column(Form(Field("Find Element &Name:", Edit(kFindText)),
                             Field("Replace &with:", Edit(kReplaceText))),
                        Group("Scope", Radio(kElements, "Search E&lements"),
                              Radio(kNamedGroups, "Search &Named Groups"))),
                 Column(Button(kFindNext, "&Find Next").Default(), Button(kReplace, "&Replace"),
                        Button(kReplaceThenFind, "Replace &Then Find"),
                        Button(kReplaceAll, "Replace &All"))),
             Buttons(Ok().Default(false), Cancel("&Quit"))));
}

// The builders have internal linkage, so this list is how they get out of the file. A new builder
// that is not added here cannot be reached from elsewhere.
const DialogFamily kFamily{EditElement,      EditNamedGroup,  ChooseElement,
                           ChooseNamedGroup, ChooseConnector, ChooseTerminal,
                           DeleteObject,     BrowseElements,  FindReplace};

}  // namespace
}  // namespace varnolt

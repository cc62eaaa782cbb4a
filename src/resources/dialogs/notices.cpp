/*
 * Lays out the dialogs that only tell the user something: three introduction pages, the window
 * limit, the farewell and the About box. The pages pass their contents to Page, which gives them
 * the same banner, size and buttons; the others build their columns directly. Apart from the
 * buttons that close them, no control here is given an id, so the texts are fixed in the
 * templates.
 */
#include "resources/pictures.h"
#include "resources/template_family.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;

// Enough for the largest page, so that the buttons stay under the mouse from page to page.
constexpr int kPageChars = 74;
// A page that needs more rows than this would grow and move its buttons, so raise the number when
// adding to the largest page.
constexpr int kPageRows = 11;

// The width is set so that long text wraps within the page instead of widening it.
DialogItem Prose(std::string text) { return Paragraph(std::move(text)).Chars(kPageChars); }

DialogItem Banner(std::string heading) {
  return Row(Image(PictureSvg(PictureId::ProgramIcon)), Heading(std::move(heading)), Spacer());
}

// The spacer takes the spare width, so picture and meaning stay together at the left. Banner does
// the same with its heading.
DialogItem Symbol(PictureId picture, std::string meaning) {
  return Row(Image(PictureSvg(picture)), Text(std::move(meaning)), Spacer());
}

// Returns two cells, not one row, so that the grid in ThingsToTry lines up the effects of all
// tips. Eight tips give 16 cells, which make eight rows.
std::vector<DialogItem> Tip(std::string action, std::string effect) {
  return {Text(std::move(action)).Bold(), Text(std::move(effect))};
}

// The items become one column of fixed height between the rule and the buttons. All three pages
// offer "More" as OK and "Try me" as Cancel, even the third, so the code that shows the pages
// decides what follows each answer.
template <typename... Items>
DialogTemplate Page(DialogId id, std::string heading, Items... items) {
  return Dialog(id, "Introduction",
                Column(Banner(std::move(heading)), Rule(),
                       Row(Column(std::move(items)...).Stretch()).Rows(kPageRows),
                       Buttons(Ok("&More..."), Cancel("&Try me")))
                    .Chars(kPageChars));
}

DialogTemplate Welcome() {
  return Page(
      DialogId::IntroductionFirst, "Welcome to VARNOLT",
      Prose("VARNOLT draws an SGML document type definition as trees. Three samples are open:"),
      Group("", Symbol(PictureId::Element, "A company memorandum"),
            Symbol(PictureId::Element, "A vehicle service manual"),
            Symbol(PictureId::Element, "A technical manual")),
      Prose("Change them as you like. Models are not saved: once closed, they are gone."));
}

DialogTemplate Symbols() {
  using enum PictureId;
  // Connectors can be drawn for trees of either direction; the horizontal pictures stand for both
  // here. The using declaration shortens the picture names for this function only.
  return Page(
      DialogId::IntroductionSecond, "What the symbols mean",
      Row(Group("Objects", Symbol(Element, "Element"), Symbol(NamedGroup, "Named group"),
                Symbol(Pcdata, "Text (#PCDATA)"), Symbol(Inclusion, "Allowed anywhere inside"),
                Symbol(Exclusion, "Allowed nowhere inside")),
          Group("Connectors", Symbol(OrderedHorizontal, "All, in this order"),
                Symbol(UnorderedHorizontal, "All, in any order"),
                Symbol(SelectionHorizontal, "Just one of them")),
          Group("Occurrences", Symbol(One, "Exactly one"), Symbol(ZeroOrOne, "Zero or one"),
                Symbol(OneOrMore, "One or more"), Symbol(ZeroOrMore, "Zero or more"))));
}

DialogTemplate ThingsToTry() {
  // Menu and key names are plain text here. When a shortcut or menu caption changes, these tips
  // must be changed by hand.
  return Page(
      DialogId::IntroductionThird, "What to try",
      Grid(2, Tip("Drag from the shelf", "adds to a tree; the cursor shows where"),
           Tip("Drag an item", "moves it, even to another window; with Ctrl, copies it"),
           Tip("Drop on the shelf", "keeps an item in a cell, or throws it in the trash"),
           Tip("+  and  -", "expand and contract the selected element"),
           Tip("Ctrl+Enter", "edits its name, title and summary"),
           Tip("Ctrl+L", "edits its attributes"), Tip("Ctrl+Z", "takes back a change to a tree"),
           Tip("File > Reports", "lists what a model holds")));
}

DialogTemplate WindowLimit() {
  // The 9 is written into the sentence and not taken from a constant, so it must be kept equal to
  // the limit that the program applies.
  return Dialog(DialogId::WindowLimit, "VARNOLT",
                Column(Paragraph("There is a limit of 9 windows open at one time. One must be "
                                 "closed before another can be opened."),
                       Buttons(Ok())));
}

DialogTemplate Closing() {
  return Dialog(DialogId::Closing, "VARNOLT",
                Column(Banner("Thank you for trying VARNOLT"), Rule(),
                       Paragraph("VARNOLT designs SGML document type definitions as trees."),
                       Paragraph("Models are not saved. The three samples will be as new the next "
                                 "time you start."),
                       Buttons(Ok())));
}

DialogTemplate About() {
  // The version is literal text too, and the tight inner column keeps it close to the line about
  // the publisher.
  return Dialog(
      DialogId::About, "About VARNOLT",
      Column(Banner("VARNOLT"), Rule(), Text("SGML document types, designed as trees"),
             Column(Text("Version 1.0"), Text("Published by the VARNOLT project")).Tight(),
             Buttons(Ok())));
}

const DialogFamily kFamily{Welcome, Symbols, ThingsToTry, WindowLimit, Closing, About};

}  // namespace
}  // namespace varnolt

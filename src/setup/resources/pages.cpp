/*
 * Builds the layout of each page in code. PageTemplate looks an id up in Content, whose builders
 * place texts, buttons and fields in a page that starts at (0, 0); WithMargin then adds an edge on
 * all sides, and the result becomes a frameless dialog. References such as $DESTDIR; stay in the
 * texts here and are expanded when Page opens the window, so the variables have to be set by then.
 */
#include "setup/resources/pages.h"

#include <initializer_list>

namespace vtdsetup {
namespace {

using namespace platform::templates;
using namespace control;
using platform::DialogItem;

constexpr int kMargin = 8;
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 13;
// Leaves a gap of 7 between buttons 40 wide.
constexpr int kButtonPitch = 47;

constexpr char kEnterNewPath[] =
    "Select 'Ok' to enter a new path, or 'Exit' to abort the installation.";
constexpr char kTryAgain[] = "Select 'Retry' to try again, or 'Cancel' to stop the installation";

DialogItem Centered(platform::Id id, const char* text) { return Text(id, text).Centered(); }
DialogItem Centered(const char* text) { return Centered(platform::kNoId, text); }

struct ButtonSpec {
  int id;
  const char* text;
};

// Lays the buttons from left to right, x being the left edge of the first. Three from x = 26 land
// at 26, 73 and 120 and end at 160, which leaves 26 on the right of a page 186 wide. The button
// with kOk becomes the default, wherever it stands.
std::vector<DialogItem> ButtonRow(int x, int y, std::initializer_list<ButtonSpec> buttons) {
  std::vector<DialogItem> row;
  for (const auto& [id, text] : buttons) {
    row.push_back(Button(id, text).Default(id == kOk).At(x, y, kButtonWidth, kButtonHeight));
    x += kButtonPitch;
  }
  return row;
}

std::vector<DialogItem> ContinueBackExit(int x, int y) {
  return ButtonRow(x, y, {{kOk, "&Continue"}, {kCancel, "&Back"}, {kExit, "&Exit"}});
}

// Two buttons take 47 + 40 = 87, so on a page 186 wide x = 49 centres them.
std::vector<DialogItem> YesNo(int x, int y) {
  return ButtonRow(x, y, {{kOk, "&Yes"}, {kCancel, "&No"}});
}

std::vector<DialogItem> OkExit(int x, int y) {
  return ButtonRow(x, y, {{kOk, "&Ok"}, {kExit, "&Exit"}});
}

// The block lies one unit inside the outline on each side. ProgressBarDialog reads a bar's full
// width from the template, so the block is given here at its full 169 and not empty.
std::vector<DialogItem> ProgressBar(int y) {
  return {Outline().At(7, y, 171, 16), Block(kBar).At(8, y + 1, 169, 14)};
}

DialogItem Welcome() {
  return Fixed(210, 80, Centered("Welcome to the VARNOLT demonstration setup.").At(11, 7, 187, 12),
               Centered("This program will install and configure the demonstration version of "
                        "VARNOLT on your hard disk.")
                   .At(11, 27, 187, 31),
               ButtonRow(61, 63, {{kOk, "&Continue"}, {kExit, "&Exit"}}));
}

DialogItem Destination() {
  return Fixed(210, 51, Label("Please specify the &destination directory.").At(4, 5, 171, 9),
               Edit(kPath).At(4, 16, 203, 12), ContinueBackExit(38, 34));
}

DialogItem Confirm() {
  return Fixed(186, 74,
               Centered("VARNOLT Setup will now begin copying files to:").At(7, 5, 171, 13),
               Centered("$DESTDIR;").Elided().At(15, 28, 156, 21), ContinueBackExit(26, 57));
}

DialogItem OfferGroup() {
  return Fixed(186, 102, Centered("Installation is complete.").At(7, 6, 171, 13),
               Centered("Would you like to create the program group now?").At(7, 66, 171, 13),
               YesNo(49, 85),
               Centered("VARNOLT Setup can create a new program group and items for VARNOLT in "
                        "the application menu now, or you can create them yourself with a menu "
                        "editor.")
                   .At(6, 25, 171, 37));
}

DialogItem GroupFailed() {
  return Fixed(186, 56, ButtonRow(73, 39, {{kOk, "&OK"}}),
               Centered("Setup could not successfully create the \"VARNOLT\" program group.  To "
                        "create the group and icons yourself, add a folder to the application "
                        "menu with a menu editor")
                   .At(5, 3, 175, 32));
}

DialogItem RunNow() {
  // Narrow enough that the question breaks in the middle, not before its last word.
  return Fixed(169, 56, YesNo(41, 39),
               Centered("Would you like to run the VARNOLT demonstration now?").At(24, 8, 121, 27));
}

// The two file texts start empty and have ids, so SetItemText can fill them. The Cancel button
// matters beyond its looks: ProgressDialog::OnCancel ignores Esc on a page without one.
DialogItem Copying() {
  return Fixed(186, 110, Centered("Copying Files").At(0, 6, 186, 10),
               Text("From:").At(7, 20, 171, 10), Text(kSourceFile).Elided().At(7, 30, 171, 10),
               Text("To:").At(7, 43, 171, 10), Text(kDestinationFile).Elided().At(7, 53, 171, 10),
               ButtonRow(49, 92, {{kCancel, "Ca&ncel"}, {kExit, "&Exit"}}), ProgressBar(69));
}

// What holds the copying up, the thing concerned, and how to go on.
DialogItem Interruption(const char* message, DialogItem subject, const char* advice,
                        const char* okText) {
  // The subject comes with its own id and text; okText names what button 1 does, so Ok means retry
  // on one page and disk inserted on another.
  return Fixed(186, 85, Centered(kMessage, message).At(7, 6, 171, 11),
               std::move(subject).Elided().At(7, 22, 171, 11), Centered(advice).At(8, 38, 171, 25),
               ButtonRow(49, 68, {{kOk, okText}, {kCancel, "&Cancel"}}));
}

// $ErrorString; and the reference in `file` are both expanded when the page opens, so they have to
// be set before that.
DialogItem FileError(const char* file) {
  return Interruption("$ErrorString;", Centered(kFailedFile, file), kTryAgain, "&Retry");
}

DialogItem InsertDisk() {
  return Interruption("Please insert the disk labelled:", Centered(kDiskLabel, "$CurrentDisk;"),
                      "Select 'Ok' to continue, or 'Cancel' to stop the installation", "&Ok");
}

// Offers no Cancel button: Ok returns to the path field, as PathDialog::Refuse turns it into
// another try.
DialogItem PathRefusal(const char* reason) {
  return Fixed(186, 71, Centered(reason).At(7, 6, 171, 11),
               Centered(kEnterNewPath).At(8, 21, 171, 28), OkExit(49, 54));
}

// Ok, Cancel and Exit here are the three answers that PathDialog::CheckMissingDirectory tells
// apart: go on, enter another path, leave.
DialogItem AskToCreate() {
  return Fixed(186, 81,
               Centered("The specified directory does not exist.\nDo you wish to create it?")
                   .At(7, 10, 171, 18),
               Centered("Select 'Create' to create a new directory, 'Cancel' to enter a new path, "
                        "or 'Exit' to abort the installation.")
                   .At(8, 36, 171, 22),
               ButtonRow(26, 64, {{kOk, "&Create"}, {kCancel, "Ca&ncel"}, {kExit, "&Exit"}}));
}

// Laid out apart from PathRefusal: the message gets 19 units of height where that has 11.
DialogItem NotWritable() {
  return Fixed(
      186, 75,
      Centered("You do not have permission to write to the specified path.").At(17, 6, 152, 19),
      Centered(kEnterNewPath).At(8, 31, 171, 22), OkExit(49, 58));
}

DialogItem BlankHelp() {
  return Fixed(112, 82, Centered("This dialog intentionally left blank.").At(6, 15, 99, 29),
               Ok("&Ok").At(44, 64, 24, 14));
}

DialogItem ConfirmRemoval() {
  return Fixed(180, 75, Centered("UnInstall will now begin removing files from:").At(4, 6, 172, 13),
               Centered("$DESTDIR;").Elided().At(12, 29, 156, 21), ContinueBackExit(23, 58));
}

// Has no buttons, so ProgressDialog::OnCancel finds no kCancel and Esc does not stop the work.
DialogItem Removing() {
  return Fixed(186, 66, Centered("Removing Files").At(0, 3, 186, 10),
               Text("From:").At(7, 20, 171, 10), Text(kDestinationFile).Elided().At(7, 30, 171, 10),
               ProgressBar(46));
}

DialogItem RemovalComplete() {
  return Fixed(180, 66, Centered("Removal of VARNOLT is complete.").At(4, 23, 172, 10),
               ButtonRow(70, 49, {{kOk, "&Ok"}}));
}

DialogItem Skeleton() {
  // Help continues the row at the same pitch: 2 + 3 * 47 = 143.
  return Fixed(186, 94, ContinueBackExit(2, 54), ButtonRow(143, 54, {{kHelp, "&Help"}}));
}

std::optional<DialogItem> Content(PageId id) {
  // There is no default, so compilers that check switches over enums can report a PageId without a
  // case. None, and a number outside the enum, end up at nullopt.
  switch (id) {
    case PageId::Welcome: return Welcome();
    case PageId::Destination: return Destination();
    case PageId::Confirm: return Confirm();
    case PageId::Group: return OfferGroup();
    case PageId::GroupFailed: return GroupFailed();
    case PageId::RunNow: return RunNow();
    case PageId::Copying: return Copying();
    case PageId::DestinationError: return FileError("$DestFile;");
    case PageId::SourceError: return FileError("$SrcFile;");
    case PageId::InsertDisk: return InsertDisk();
    case PageId::InvalidPath: return PathRefusal("The specified path is invalid.");
    case PageId::NoSuchDrive: return PathRefusal("The specified drive does not exist.");
    case PageId::NoSuchDirectory: return PathRefusal("The specified directory does not exist.");
    case PageId::CannotCreate: return PathRefusal("The requested directory cannot be created.");
    case PageId::AskToCreate: return AskToCreate();
    case PageId::NotWritable: return NotWritable();
    case PageId::Help: return BlankHelp();
    case PageId::ConfirmRemoval: return ConfirmRemoval();
    case PageId::Removing: return Removing();
    case PageId::RemovalComplete: return RemovalComplete();
    case PageId::Skeleton: return Skeleton();
    case PageId::None: break;
  }
  return std::nullopt;
}

// A page has no frame to keep its controls off the edge.
DialogItem WithMargin(DialogItem page) {
  // Shifting the items by 8 and growing the page by 8 on each side keeps the layout as drawn: a
  // page of 186 by 74 becomes 202 by 90, and a text at (7, 5) moves to (15, 13). Items without a
  // place are left alone.
  for (DialogItem& item : page.items) {
    if (item.place) item.place = item.place->Moved({kMargin, kMargin});
  }
  const platform::Rect bounds = page.place.value_or(platform::Rect{}).Inset(-kMargin, -kMargin);
  return std::move(page).At(0, 0, bounds.Width(), bounds.Height());
}

}  // namespace

std::optional<platform::DialogTemplate> PageTemplate(PageId id) {
  std::optional<DialogItem> content = Content(id);
  // SetupDialog takes the missing template as Exit, and ProgressDialog::Create returns false for
  // it.
  if (!content) return std::nullopt;
  return Dialog(id, "", WithMargin(std::move(*content))).Frameless();
}

}  // namespace vtdsetup

/*
 * Builds the main menu as a value: one function for each top-level popup, a table that ties keys
 * to commands, and MainMenuBar, which joins them. Labels and keys meet only through Command, so an
 * item and a key with the same command stand for the same action. The letter after & picks an item
 * from the keyboard, and the text after a tab shows its key. That text is written apart from the
 * key table, so the two must be changed together: Ctrl+S stands both in Save's label and in its
 * table entry.
 */
#include "resources/menus.h"

#include "resources/command.h"

namespace varnolt {
namespace {

using namespace platform;
using namespace platform::templates;
using enum Command;

// clang-format off
MenuEntry FileMenu() {
  // The letters after & differ within the popup, so that each picks one item: Save has S, so Save
  // Model uses V and Save Model As uses L. Exit's Alt+F4 has no entry in Accelerators(), unlike
  // the other keys shown here. Grayed items start disabled, though the table still lists their
  // keys.
  return Popup("&File",
      Item(New, "&New\tCtrl+N"),
      Item(Open, "&Open...\tCtrl+O").Grayed(),
      Item(Save, "&Save\tCtrl+S").Grayed(),
      Item(SaveAs, "Save &As...\tCtrl+A").Grayed(),
      Separator(),
      Item(OpenModel, "Open &Model...").Grayed(),
      Item(SaveModel, "Sa&ve Model").Grayed(),
      Item(SaveModelAs, "Save Mode&l As...").Grayed(),
      Item(DatabaseSetup, "&Database Setup...\tCtrl+D").Grayed(),
      Separator(),
      Item(Command::CloseWindow, "&Close Window\tEsc"),
      Separator(),
      Item(Import, "&Import...").Grayed(),
      Item(Export, "&Export...").Grayed(),
      Separator(),
      Item(Reports, "&Reports..."),
      Separator(),
      Item(Print, "&Print...\tCtrl+P").Grayed(),
      Item(PrintSetup, "Prin&t Setup...").Grayed(),
      Separator(),
      Item(Exit, "E&xit\tAlt+F4"));
}

MenuEntry EditMenu() {
  // Paste is a popup here and has no command of its own. Its four items carry a direction each,
  // while Ctrl+V and Shift+Insert in the key table give the plain Paste command, which names none.
  return Popup("&Edit",
      Item(Undo, "&Undo\tCtrl+Z"),
      Item(Redo, "&Redo\tCtrl+R"),
      Item(Cut, "Cu&t\tCtrl+X"),
      Item(Copy, "&Copy\tCtrl+C"),
      Popup("&Paste",
          Item(PasteRight, "&Right\tShift+right arrow"),
          Item(PasteLeft, "&Left\tShift+left arrow"),
          Item(PasteUp, "&Up\tShift+up arrow"),
          Item(PasteDown, "&Down\tShift+down arrow")),
      Separator(),
      Popup("&Insert",
          Item(InsertRight, "&Right\tAlt+right arrow"),
          Item(InsertLeft, "&Left\tAlt+left arrow"),
          Item(InsertUp, "&Up\tAlt+up arrow"),
          Item(InsertDown, "&Down\tAlt+down arrow")),
      Item(Choose, "C&hoose...\tEnter"),
      Item(Remove, "Remo&ve\tCtrl+Del"),
      Item(Delete, "&Delete\tDel").Grayed(),
      Item(FindReplace, "&Find/Replace...\tCtrl+F"),
      Separator(),
      Item(EditModel, "&Model..."),
      Item(EditElement, "&Element...\tCtrl+Enter"),
      Item(AttributeList, "Attribute &List...\tCtrl+L"),
      Item(Insertions, "I&nsertions..."),
      Item(Substitutions, "&Substitutions..."),
      Item(DataTypes, "Data T&ypes..."));
}

MenuEntry ViewMenu() {
  // The template puts the tick on Vertical Tree, so a new bar shows that layout as the current
  // one. A different starting layout needs the tick moved too.
  return Popup("&View",
      Item(OpenAnotherViewPort, "&Open another ViewPort"),
      Separator(),
      Item(ZoomIn, "Zoom &In\tCtrl+I"),
      Item(FullView, "F&ull View\tCtrl+U"),
      Item(FitSubtree, "Fit Su&btree in Window\tCtrl+B"),
      Item(TrackSelected, "&Track Selected\tCtrl+T"),
      Separator(),
      Item(HorizontalTree, "&Horizontal Tree"),
      Item(VerticalTree, "&Vertical   Tree").Checked(),
      Separator(),
      Item(Expand, "&Expand\t+"),
      Item(ExpandAll, "Expand &All\t*"),
      Item(Contract, "&Contract\t-"),
      Separator(),
      Item(ShowPath, "Show &Path\t!"),
      Item(HideStructure, "Hide &Structure\t."));
}

MenuEntry ToolsMenu() {
  // The function keys follow the order of the items: Shift+F1 to Shift+F4 for the four
  // occurrences, then Shift+F5 to Shift+F12 for the eight objects. An item put in between breaks
  // that run unless the labels and the key table are renumbered.
  return Popup("&Tools",
      Popup("&Validate",
          Item(ValidateModel, "&Model...\tCtrl+M").Grayed(),
          Item(ValidateElement, "&Element...\tCtrl+E").Grayed()),
      Item(PopulateUndefined, "Populate &Undefined Elements..."),
      Separator(),
      Popup("&Occurrence",
          Item(OccurrenceOne, "On&e\tShift+F1"),
          Item(OccurrenceZeroOrOne, "&Zero or one\tShift+F2"),
          Item(OccurrenceOneOrMore, "One or &more\tShift+F3"),
          Item(OccurrenceZeroOrMore, "Ze&ro or more\tShift+F4")),
      Popup("O&bject",
          Item(ObjectElement, "&Element\tShift+F5"),
          Item(ObjectNamedGroup, "&Named Group\tShift+F6"),
          Item(ObjectOrdered, "&Ordered Connector\tShift+F7"),
          Item(ObjectUnordered, "&Unordered Connector\tShift+F8"),
          Item(ObjectSelection, "&Selection Connector\tShift+F9"),
          Separator(),
          Item(ObjectInclusion, "&Inclusion\tShift+F10"),
          Item(ObjectExclusion, "E&xclusion\tShift+F11"),
          Separator(),
          Item(ObjectTerminal, "&Terminal\tShift+F12")),
      Separator(),
      Item(Preferences, "&Preferences..."));
}

MenuEntry HelpMenu() {
  return Popup("&Help",
      Item(HelpCurrent, "Current\tF1"),
      Item(HelpContents, "&Contents"),
      Item(HelpKeyboard, "&Keyboard"),
      Item(HelpCommands, "C&ommands"),
      Item(HelpProcedures, "&Procedures"),
      Item(HelpUsingHelp, "&Using help"),
      Separator(),
      Item(About, "&About..."));
}
// clang-format on

std::vector<Accelerator> Accelerators() {
  // A command may have several keys: Undo has Alt+Backspace and Ctrl+Z. Modifiers tell the entries
  // of one key apart, so Delete alone, with Ctrl and with Shift gives Delete, Remove and Cut.
  // Before adding a key, look for an earlier entry with the same key and modifiers, since that one
  // is taken first.
  return {
      {Shift(Key::F1), OccurrenceOne},
      {Shift(Key::F2), OccurrenceZeroOrOne},
      {Shift(Key::F3), OccurrenceOneOrMore},
      {Shift(Key::F4), OccurrenceZeroOrMore},
      {Shift(Key::F5), ObjectElement},
      {Shift(Key::F6), ObjectNamedGroup},
      {Shift(Key::F7), ObjectOrdered},
      {Shift(Key::F8), ObjectUnordered},
      {Shift(Key::F9), ObjectSelection},
      {Shift(Key::F10), ObjectInclusion},
      {Shift(Key::F11), ObjectExclusion},
      {Shift(Key::F12), ObjectTerminal},

      {Key::Escape, Command::CloseWindow},
      {Alt(Key::Backspace), Undo},
      {Shift(Key::Delete), Cut},
      {Ctrl(Key::Insert), Copy},
      {Shift(Key::Insert), Paste},
      {Shift(Key::Right), PasteRight},
      {Shift(Key::Left), PasteLeft},
      {Shift(Key::Up), PasteUp},
      {Shift(Key::Down), PasteDown},
      {Alt(Key::Right), InsertRight},
      {Alt(Key::Left), InsertLeft},
      {Alt(Key::Up), InsertUp},
      {Alt(Key::Down), InsertDown},
      {Key::Enter, Choose},
      {Ctrl(Key::Enter), EditElement},
      {Ctrl(Key::Delete), Remove},
      {Key::Delete, Delete},

      {'+', Expand},
      {'*', ExpandAll},
      {'-', Contract},
      {'!', ShowPath},
      {'.', HideStructure},

      {Ctrl('A'), SaveAs},
      {Ctrl('B'), FitSubtree},
      {Ctrl('C'), Copy},
      {Ctrl('D'), DatabaseSetup},
      {Ctrl('E'), ValidateElement},
      {Ctrl('F'), FindReplace},
      {Ctrl('I'), ZoomIn},
      {Ctrl('L'), AttributeList},
      {Ctrl('M'), ValidateModel},
      {Ctrl('N'), New},
      {Ctrl('O'), Open},
      {Ctrl('P'), Print},
      {Ctrl('R'), Redo},
      {Ctrl('S'), Save},
      {Ctrl('T'), TrackSelected},
      {Ctrl('U'), FullView},
      {Ctrl('V'), Paste},
      {Ctrl('X'), Cut},
      {Ctrl('Z'), Undo},

      // The entries above for the same keys win.
      {Shift(Key::F4), WindowTile},
      {Shift(Key::F5), WindowOverlap},

      {Key::F1, HelpCurrent},
      {Alt(Key::KeypadDivide), Reserved},
  };
}

}  // namespace

// The list sets the order of the popups in the bar. Each call builds the menus and the key table
// anew.
MenuBar MainMenuBar() {
  return {{FileMenu(), EditMenu(), ViewMenu(), ToolsMenu(), HelpMenu()}, Accelerators()};
}

}  // namespace varnolt
